/*
 * Passes the name straight to the scene manager, with no banner wait first.
 */
#include "menus/LoadScene.h"

#include "platform/core/SceneManager.h"

void LoadScene::Load() {
    SceneManager::LoadScene(sceneName);
}
