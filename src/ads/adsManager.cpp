#include "ads/adsManager.h"

void adsManager::Awake() {
    if (instance) {
        Destroy(gameObject);
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject);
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
