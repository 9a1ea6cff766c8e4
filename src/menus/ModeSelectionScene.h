#pragma once
// Builds the hub scene "ModeSelection".

void BuildModeSelectionScene();
