#pragma once
// Builds the scene "QuestMainMenu".

void BuildQuestMainMenuScene();
