// The quest from the hub: the map's intro and preview, level 1 won, level 2 lost and tried again,
// then levels 11 and 20 (reached by moving the saved progress on, as a long play would) won to the
// end, where Continue goes back to the hub.

#include <string>

#include "dev/Autopilot.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quest/QuestItemRows.h"
#include "quest/QuestLevelCatalogue.h"
#include "state/PrefKeys.h"

namespace {

const QuestLevelEntry& Entry(int level) {
    return QuestLevelCatalogue::Entries()[static_cast<size_t>(level) - 1];
}

// A decoration of the level's row that is not the one the level asks for.
std::string WrongDecoration(int level) {
    for (const std::string& d : QuestItemRows::ForLevel(level).decorations)
        if (d != Entry(level).decoration) return d;
    return Entry(level).decoration;
}

// From the map's preview: Go, the colour, rubbing until the decorations come, the decoration,
// the panel. `tag` names the pictures.
Coroutine PlayLevel(Autopilot& pilot, int level, const std::string& decoration, const std::string& tag) {
    co_await pilot.TapInto("GoButton", "QuestMode");
    co_await pilot.Shot("quest-challenge-" + tag);
    co_await pilot.Tap("ColorItem" + std::to_string(Entry(level).colorIndex));
    co_await WaitForSeconds(0.8f);
    co_await pilot.Squish(1.6f);
    co_await pilot.Shot("quest-rubbing-" + tag);
    co_await pilot.Squish(2.6f);
    co_await WaitForSeconds(0.8f);
    co_await pilot.Shot("quest-decorations-" + tag);
    co_await pilot.TapThenShot("DecorationItem" + decoration, 1.2f, "quest-decorated-" + tag);
    co_await pilot.WaitForObject("LevelEndPanel", Autopilot::kStepSeconds);
    co_await WaitForSeconds(1.2f);
    co_await pilot.Shot("quest-end-" + tag);
}

// Won: the reward's confetti and coins, then Continue.
Coroutine CollectAndContinue(Autopilot& pilot, const std::string& tag) {
    co_await WaitForSeconds(1.8f);
    co_await pilot.Shot("quest-reward-" + tag);
    co_await WaitForSeconds(2.5f);
    co_await pilot.Tap("ContinueButton");
}

// The map opened on a level as Continue would open it (the saved progress moved on first).
Coroutine JumpToLevel(Autopilot& pilot, int level) {
    PlayerPrefs::SetInt(PrefKeys::SaveLevel, level);
    SceneManager::LoadScene("QuestMainMenu");
    co_await WaitForSeconds(1.f);
    co_await pilot.WaitForScene("QuestMainMenu", Autopilot::kStepSeconds);
}

}  // namespace

Coroutine QuestRoad(Autopilot& pilot) {
    // The road needs two levels after the first one it plays; a save that is further on (a run on
    // an old save) starts the road from level 10.
    if (PlayerPrefs::GetInt(PrefKeys::SaveLevel, 1) > 10) PlayerPrefs::SetInt(PrefKeys::SaveLevel, 10);
    co_await pilot.SwipeLeft();
    co_await pilot.Tap("TabQuest");
    co_await WaitForSeconds(1.5f);
    co_await pilot.Tap("QuestCard");
    co_await WaitForSeconds(1.f);
    co_await pilot.WaitForAdBreak();
    co_await pilot.TapInto("PlayQuestButton", "QuestMainMenu");
    co_await pilot.Shot("quest-map-intro");
    co_await WaitForSeconds(13.5f);  // past the intro and the overlay
    co_await pilot.Shot("quest-map-preview");

    const int first = PlayerPrefs::GetInt(PrefKeys::SaveLevel, 1);
    co_await PlayLevel(pilot, first, Entry(first).decoration, "won");
    co_await CollectAndContinue(pilot, "won");
    co_await pilot.WaitForScene("QuestMainMenu", Autopilot::kStepSeconds);
    co_await WaitForSeconds(1.f);
    const int next = PlayerPrefs::GetInt(PrefKeys::SaveLevel, 1);
    co_await pilot.Shot("quest-map-next");

    co_await PlayLevel(pilot, next, WrongDecoration(next), "lost");
    co_await pilot.TapInto("TryAgainButton", "QuestMainMenu");
    co_await pilot.Shot("quest-map-try-again");
    co_await PlayLevel(pilot, next, Entry(next).decoration, "again");
    co_await CollectAndContinue(pilot, "again");

    for (int level : {11, 20}) {
        const std::string tag = "level" + std::to_string(level);
        co_await JumpToLevel(pilot, level);
        co_await pilot.Shot("quest-map-" + tag);
        co_await PlayLevel(pilot, level, Entry(level).decoration, tag);
        co_await CollectAndContinue(pilot, tag);
    }
    co_await pilot.WaitForScene("ModeSelection", Autopilot::kStepSeconds);
    co_await WaitForSeconds(1.f);
    co_await pilot.Shot("quest-back-on-hub");
}
