/*
 * Keeps a loaded flag for each format and turns a show into a HouseAdCard; a load reports success
 * before it returns.
 */
#include "ads/HouseAdNetwork.h"

#include "ads/HouseAdCard.h"

void HouseAdNetwork::LoadInterstitial(const std::string&) {
    interstitialLoaded_ = true;
    if (auto loaded = Events().loaded) loaded(AdFormat::Interstitial);
}

void HouseAdNetwork::LoadRewarded(const std::string&) {
    rewardedLoaded_ = true;
    if (auto loaded = Events().loaded) loaded(AdFormat::Rewarded);
}

void HouseAdNetwork::ShowInterstitial() {
    Show(AdFormat::Interstitial, interstitialLoaded_);
}

void HouseAdNetwork::ShowRewarded() {
    Show(AdFormat::Rewarded, rewardedLoaded_);
}

void HouseAdNetwork::Show(AdFormat format, bool& loaded) {
    AdEvents events = Events();
    // One card at a time: a second show while one is up fails, as a real network's would.
    if (!loaded || HouseAdCard::Open()) {
        if (events.showFailed)
            events.showFailed(format, loaded ? "a card is already open" : "nothing loaded");
        return;
    }
    // Cleared only when a card really goes up, so a show refused because of an open card keeps its
    // load.
    loaded = false;
    // Rewarded cards raise the count too: an interstitial, a rewarded card and an interstitial
    // take 0, 1 and 2.
    HouseAdCard::Show(format, cardsShown++, std::move(events));
}
