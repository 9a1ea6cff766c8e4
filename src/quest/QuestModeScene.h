#pragma once
// Builds the scene "QuestMode".

void BuildQuestModeScene();
