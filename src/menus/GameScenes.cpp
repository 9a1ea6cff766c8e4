// The game's scenes in build order. The first one is where the game starts.

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/RenderDemoScene.h"
#include "state/StateLabScene.h"

void RegisterGameScenes() {
    SceneManager::Register("Demo", [] { BuildRenderDemoScene(); });
    SceneManager::Register("StateLab", BuildStateLabScene);
}
