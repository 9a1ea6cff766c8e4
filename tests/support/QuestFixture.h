#pragma once
// A fresh run for the quest's scene tests, with helpers that play the challenge as a child would:
// wait for a row, tap an item, rub the slime in the bowl, and read what the screen shows.

#include <memory>
#include <string>

#include "ads/AdNetworks.h"
#include "ads/OfflineAdNetwork.h"
#include "platform/input/InputScript.h"
#include "platform/ui/Image.h"
#include "quest/Drag.h"
#include "quest/LevelEndPanel.h"
#include "quest/QuestChallengeGameplay.h"
#include "quest/QuestLevelCatalogue.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"
#include "support/GameFixture.h"

class QuestFixture : public GameFixture {
  protected:
    static constexpr int kFps = 60;
    // The bowl's centre on the default 750 x 1334 screen (origin bottom-left), and a point of the
    // table beside it, off the rubbing area.
    static constexpr Vector2 kBowl{375.f, 654.f};
    static constexpr Vector2 kTable{700.f, 654.f};
    // Play() returns this many frames after the panel opened, once it has popped into place.
    static constexpr int kPanelOpenFrames = 40;

    void SetUp() override {
        GameFixture::SetUp();
        SlimeDataManager::ResetAllFlags();
        PlayerPrefs::SetInt(PrefKeys::Launched, 1);
        auto net = std::make_unique<OfflineAdNetwork>();
        network = net.get();
        AdNetworks::SetOutside(std::move(net));
    }
    void TearDown() override {
        GameFixture::TearDown();
        AdNetworks::SetOutside(nullptr);
    }
    // The challenge of `level`, its colour row already slid into view.
    void EnterChallenge(int level) {
        PlayerPrefs::SetInt(PrefKeys::SaveLevel, level);
        Enter("QuestMode");
        TestDriver::RunFrames(kFps);
    }
    static const QuestLevelEntry& Entry(int level) {
        return QuestLevelCatalogue::Entries()[static_cast<size_t>(level) - 1];
    }
    static float Bar() { return Drag::instance->ProgressBarFront->fillAmount; }
    static LevelEndPanel& Panel() {
        return QuestChallengeGameplay::instance->LevelEndPanel->GetComponentChecked<LevelEndPanel>();
    }
    static bool PanelShown() { return QuestChallengeGameplay::instance->LevelEndPanel->activeSelf(); }
    // Taps a colour item by palette index (false when it is not in view).
    static bool PickColour(int paletteIndex) {
        const bool tapped = TestDriver::TapObject("ColorItem" + std::to_string(paletteIndex));
        TestDriver::RunFrames(kFps);  // the row slides away
        return tapped;
    }
    static bool PickDecoration(const std::string& decoration) {
        return TestDriver::TapObject("DecorationItem" + decoration);
    }
    // Presses on the bowl, moves once, then holds still for `seconds` and lets go.
    void Rub(float seconds) {
        InputScript& s = Script();
        s.Press(0, kBowl);
        s.Wait(2);
        s.Move(0, kBowl + Vector2{30, 10});
        s.Wait(static_cast<int>(seconds * kFps));
        s.Release(0);
        TestDriver::RunScript();
        TestDriver::RunFrames(2);
    }
    // Plays `level` with these picks up to the open panel: colour, rubbing until the decoration
    // row is in view, decoration, the end timer, the panel's entrance.
    void Play(int level, int colour, const std::string& decoration) {
        EnterChallenge(level);
        ASSERT_TRUE(PickColour(colour));
        Rub(4.f);
        TestDriver::RunFrames(kFps);
        ASSERT_TRUE(PickDecoration(decoration));
        TestDriver::RunFrames(3 * kFps + 5);
        ASSERT_TRUE(PanelShown());
        TestDriver::RunFrames(kPanelOpenFrames - 5);
    }
    void PlayToWin(int level) { Play(level, Entry(level).colorIndex, Entry(level).decoration); }

    OfflineAdNetwork* network = nullptr;
};
