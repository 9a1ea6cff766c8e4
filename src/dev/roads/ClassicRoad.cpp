// Classic play from the hub: the level list behind its ad break, a classic slime squished until it
// pays 100 coins, and home to the hub.

#include "dev/Autopilot.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

namespace {
int Coins() {
    return PlayerPrefs::GetInt(PrefKeys::Coins, 0);
}
}  // namespace

Coroutine ClassicRoad(Autopilot& pilot) {
    co_await pilot.TapThenShot("FunClassicCard", 1.f, "hub-ad-break");
    co_await pilot.PastAdBreak(0.5f);
    co_await pilot.Shot("hub-classic-levels");
    co_await pilot.TapInto("ClassicLevel3", "ClassicMode");
    co_await pilot.Shot("classic");
    int coinsBefore = Coins();
    co_await pilot.Squish(1.5f);
    co_await pilot.Shot("classic-squish");
    float squished = 0;
    while (pilot.ok() && Coins() < coinsBefore + 100 && squished < 60.f) {
        co_await pilot.Squish(2.f);
        squished += 2.f;
    }
    if (Coins() < coinsBefore + 100) pilot.Fail("squishing never paid 100 coins");
    co_await pilot.Shot("classic-paid");
    co_await pilot.TapThenShot("HomeButton", 2.f, "classic-leaving");
    co_await pilot.WaitForScene("ModeSelection", Autopilot::kStepSeconds);
    co_await WaitForSeconds(1.f);
    co_await pilot.Shot("hub-again");
}
