/*
 * Waits kSeconds in a coroutine, then loads scene index 1.
 */
#include "menus/SplashPanel.h"

#include "platform/core/SceneManager.h"

void SplashPanel::Start() {
    StartCoroutine(LoadNext());
}

Coroutine SplashPanel::LoadNext() {
    co_await WaitForSeconds(kSeconds);
    SceneManager::LoadScene(1);
}
