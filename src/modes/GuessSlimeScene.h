#pragma once
// Builds the "GuessSlime" scene.

void BuildGuessSlimeScene();
