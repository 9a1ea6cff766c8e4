// A passed quest level played again from the hub's quest page, when the save has one.

#include "dev/Autopilot.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

Coroutine QuestReplayRoad(Autopilot& pilot) {
    if (PlayerPrefs::GetInt(PrefKeys::SaveLevel, 1) <= 1) co_return;
    co_await pilot.SwipeLeft();      // the pager turns under a quick swipe...
    co_await pilot.Tap("TabQuest");  // ...and glides to a page when its tab is tapped
    co_await WaitForSeconds(1.5f);
    co_await pilot.Shot("hub-quest-page");
    co_await pilot.Tap("QuestCard");
    co_await WaitForSeconds(1.f);
    co_await pilot.WaitForAdBreak();
    co_await pilot.Shot("hub-quest-levels");
    co_await pilot.TapInto("QuestLevel1", "ClassicMode");
    co_await pilot.Shot("quest-replay");
}
