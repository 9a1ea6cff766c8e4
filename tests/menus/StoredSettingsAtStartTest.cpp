// The player's stored music and vibration choices hold from the game's first frame and at every
// scene start, without a settings pop-up ever being opened.

#include <gtest/gtest.h>

#include <string>

#include "menus/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Vibration.h"
#include "platform/input/ReferencePixels.h"
#include "quest/QuestChallengesData.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

class StoredSettingsAtStartTest : public GameFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    // Launched is stored too because entering a scene on a fresh store seeds a vibration setting,
    // as FirstRunTest shows, and that would blur what is tested here.
    static void StoredRun(const char* music) {
        PlayerPrefs::SetInt(PrefKeys::Launched, 1);
        PlayerPrefs::SetInt(PrefKeys::SaveLevel, 1);
        PlayerPrefs::SetString(PrefKeys::Music, music);
        PlayerPrefs::SetString(PrefKeys::Vibration, PrefKeys::VibrationOff);
    }
    // Muted music keeps playing, so isPlaying alone does not tell whether it can be heard.
    static bool MusicHeard() {
        AudioSource* music = SoundController::instance->MusicSource();
        return music->isPlaying() && !music->mute;
    }
};

// Goes off, on, off within one run, so each entry has to read the store again; a value kept from
// the entry before would fail the second or third check.
TEST_P(StoredSettingsAtStartTest, TheFirstSceneAndEveryLaterOneFollowTheStoredMusic) {
    StoredRun(PrefKeys::MusicOff);
    Enter(GetParam());
    EXPECT_FALSE(MusicHeard());  // not even on the game's first frame
    PlayerPrefs::SetString(PrefKeys::Music, PrefKeys::MusicOn);
    PlayerPrefs::SetString(PrefKeys::Vibration, PrefKeys::VibrationOn);
    Enter(GetParam());
    EXPECT_TRUE(MusicHeard());
    EXPECT_TRUE(QuestChallengesData::SlimeVibration);
    PlayerPrefs::SetString(PrefKeys::Music, PrefKeys::MusicOff);
    PlayerPrefs::SetString(PrefKeys::Vibration, PrefKeys::VibrationOff);
    Enter(GetParam());
    EXPECT_FALSE(MusicHeard());
    EXPECT_FALSE(QuestChallengesData::SlimeVibration);
}

// The scene's name also becomes the end of the test's name, where GoogleTest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, StoredSettingsAtStartTest,
                         ::testing::Values("Splash", "MainMenu", "ModeSelection", "ClassicMode"),
                         [](const auto& info) { return std::string(info.param); });

class FirstRunTest : public GameFixture {};

TEST_F(FirstRunTest, ASquishVibratesWithTheSeededSetting) {
    // The count is static, so pulses from earlier tests in this process must not add to it.
    Vibration::ResetCount();
    Enter("ClassicMode");  // the very first launch seeds "VibrationOn"
    ASSERT_EQ(PlayerPrefs::GetString(PrefKeys::Vibration), PrefKeys::VibrationOn);
    // Given in reference pixels and converted, so the stroke covers the same part of the scene at
    // another screen size.
    const Vector2 a = ReferencePixels::ToScreen(Vector2{300, 600}),
                  b = ReferencePixels::ToScreen(Vector2{450, 760});
    InputScript& s = Script();
    s.Press(0, a);
    s.MoveAlong(0, {a, b, a, b, a}, 2 * 60);
    s.Release(0);
    TestDriver::RunScript();
    EXPECT_GT(Vibration::PulseCount(), 0);
}

}  // namespace
