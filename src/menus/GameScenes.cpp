// The game's scenes in build order. The first one is where the game starts; the second is the main
// menu (the plain splash loads build position 1). Try-out scenes for developers come last.

#include "menus/GameScenes.h"

#include "dev/DevScenes.h"
#include "lab/SlimeSimulatorScene.h"
#include "making/MySlimeModeScene.h"
#include "menus/ComingSoonScene.h"
#include "menus/ModeSelectionScene.h"
#include "modes/GuessSlimeScene.h"
#include "modes/SlimeImageModeScene.h"
#include "modes/SlimePainterScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "quest/QuestMainMenuScene.h"
#include "quest/QuestModeScene.h"

void BuildSplashScene();
void BuildMainMenuScene();
void BuildClassicModeScene();

void RegisterGameScenes() {
    SceneManager::Register("Splash", BuildSplashScene);
    SceneManager::Register("MainMenu", BuildMainMenuScene);
    SceneManager::Register("ModeSelection", BuildModeSelectionScene);
    SceneManager::Register("ClassicMode", BuildClassicModeScene);
    SceneManager::Register("QuestMainMenu", BuildQuestMainMenuScene);
    SceneManager::Register("QuestMode", BuildQuestModeScene);
    SceneManager::Register("MySlimeMode", BuildMySlimeModeScene);
    SceneManager::Register("SlimePainter", BuildSlimePainterScene);
    SceneManager::Register("GuessSlime", BuildGuessSlimeScene);
    SceneManager::Register("SlimeImageMode", BuildSlimeImageModeScene);
    SceneManager::Register(kSlimeSimulatorScene, BuildSlimeSimulatorScene);
    // Modes still being made get a coming-soon scene, so every way out of the hub arrives.
    RegisterComingSoonScenes();

    // Developer scenes.
    RegisterDevScenes();
}
