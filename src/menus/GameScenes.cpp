// The game's scenes in build order. The first one is where the game starts.

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

void RegisterGameScenes() {
    SceneManager::Register("Demo", [] { GameObject::Create("Demo"); });
}
