/*
 * Each enabling starts a coroutine that deactivates the object after kSeconds.
 */
#include "menus/DisableAdUi.h"

#include "platform/core/GameObject.h"

void DisableAdUi::OnEnable() {
    StartCoroutine(HideLater());
}

Coroutine DisableAdUi::HideLater() {
    co_await WaitForSeconds(kSeconds);
    gameObject->SetActive(false);
}
