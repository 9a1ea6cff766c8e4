/*
 * Registers the developer scenes with SceneManager, pairing each name with the function that
 * builds it, so a scene can be loaded by name.
 */
#include "dev/DevScenes.h"

#include "dev/AdsLabScene.h"
#include "dev/RenderDemoScene.h"
#include "dev/SlimeLabScene.h"
#include "dev/StateLabScene.h"
#include "platform/core/SceneManager.h"

void RegisterDevScenes() {
    SceneManager::Register("Demo", [] { BuildRenderDemoScene(); });
    SceneManager::Register("StateLab", BuildStateLabScene);
    SceneManager::Register("SlimeLab", BuildSlimeLabScene);
    SceneManager::Register("AdsLab", BuildAdsLabScene);
}
