/*
 * Runs each ad break as a coroutine that switches both objects on, waits kBreakSeconds, then
 * switches both off again.
 */
#include "ads/adsManager.h"

#include "platform/core/FirstOneWins.h"

void adsManager::Awake() {
    KeepFirstInstance(instance, this);
}

void adsManager::showAds() {
    StartCoroutine(AdBreak());
}

Coroutine adsManager::AdBreak() {
    canvasObject->SetActive(true);
    adsObject->SetActive(true);
    co_await WaitForSeconds(kBreakSeconds);
    canvasObject->SetActive(false);
    adsObject->SetActive(false);
}
