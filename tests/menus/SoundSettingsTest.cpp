/*
 * Checks that music and vibration choices reach the preference store, the audio sources, the
 * vibration switch and the button pairs, and that one sound service serves the whole run. The
 * fixture opens a store in a folder of its own and registers a "Play" scene; a test then builds a
 * service if it needs one, loads the scene and presses buttons through controller. The service is
 * shared through the static SoundController::instance and the vibration switch is a static too, so
 * both can carry state from one step to the next. Two tests use the placed service instead of the
 * hand-built one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "menus/BgSoundController.h"
#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "menus/SoundControllerPrefab.h"
#include "menus/SoundSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quest/QuestChallengesData.h"
#include "support/EngineFixture.h"
#include "support/WasmSkip.h"

namespace fs = std::filesystem;

namespace {

// Makes a clip of constant level 0.1 at 8000 samples a second, so Tone(1.f) holds 8000 samples and
// lasts one second.
std::shared_ptr<AudioClip> Tone(float seconds) {
    return AudioClip::FromWav(
        AudioClip::MakeWav(std::vector<float>(static_cast<size_t>(seconds * 8000), 0.1f), 8000), "tone");
}

// A play scene's controller: it applies the stored music setting when its scene starts.
struct PlaySceneController : Component, SoundSettings {
    void Start() override { ToggleMusic(); }
};

// A sound service with music playing and 48 one-second game sounds, in the persistent set, and a
// store file of the test's own.
class SoundSettingsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and the test's name keep parallel runs and other tests out of this
        // folder; remove_all then clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("gloop-sound-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = dir / "prefs.json";
        PlayerPrefs::Open(store);
        QuestChallengesData::ResetStatics();
        // Each load of "Play" runs this again and points controller at the new scene's component,
        // so read controller after a Load and do not keep a copy from before it.
        SceneManager::Register("Play", [this] { controller = BuildPlayScene(); });
    }
    void TearDown() override {
        // The store is closed while its folder still exists; the folder goes last.
        PlayerPrefs::Close();
        QuestChallengesData::ResetStatics();
        EngineFixture::TearDown();
        fs::remove_all(dir);
    }

    SoundController* BuildSoundService(const std::string& name = "SoundController") {
        GameObject* root = GameObject::Create(name);
        auto* service = root->AddComponent<SoundController>();
        GameObject* bg = GameObject::Create("BgSound", root->transform);
        auto* music = bg->AddComponent<AudioSource>();
        music->clip = Tone(1.f);
        music->loop = true;
        music->Play();
        service->BgSound = bg;
        // The order of the pushes fixes the numbering: sound n is the child "GameSound" + n at
        // index n.
        for (int n = 0; n < SoundController::kMinGameSounds; ++n) {
            GameObject* s = GameObject::Create("GameSound" + std::to_string(n), root->transform);
            s->AddComponent<AudioSource>()->clip = Tone(1.f);
            service->GameSounds.push_back(s);
        }
        return service;
    }
    PlaySceneController* BuildPlayScene() {
        auto* c = GameObject::Create("Controller")->AddComponent<PlaySceneController>();
        // Index 0 is the "on" button and index 1 the "off" button, an order Shown relies on. Both
        // start active, so a pair reads "both" until a setting is applied to it.
        for (int i = 0; i < 2; ++i) {
            c->MusicButtons[i] = GameObject::Create(i == 0 ? "MusicOn" : "MusicOff");
            c->VibrationButtons[i] = GameObject::Create(i == 0 ? "VibrationOn" : "VibrationOff");
        }
        c->SettingPopup = GameObject::Create("SettingPopup");
        c->SettingPopup->SetActive(false);
        return c;
    }
    // Needs a living service: a test that builds none must not call this.
    AudioSource* Music() const { return SoundController::instance->MusicSource(); }
    // Which button of a pair shows: "on", "off", or "both"/"none" when the pair is out of step.
    static std::string Shown(const std::array<Ref<GameObject>, 2>& pair) {
        const bool on = pair[0]->activeSelf(), off = pair[1]->activeSelf();
        // The last choice is reached only when the two flags are equal, so on alone decides it:
        // true and true give "both", false and false give "none".
        return on && !off ? "on" : off && !on ? "off" : on ? "both" : "none";
    }

    fs::path dir, store;
    PlaySceneController* controller = nullptr;
};

// A button is named after the state in which it shows, so clicking the "on" button turns the music
// off and the other one turns it on.
TEST_F(SoundSettingsTest, MusicButtonsWriteTheStoreAndMuteOnlyTheMusic) {
    BuildSoundService();
    Load("Play");
    controller->MusicOnButtonClicked();
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOff");
    EXPECT_TRUE(Music()->mute);
    EXPECT_EQ(Shown(controller->MusicButtons), "off");
    SoundController::Play(34);
    EXPECT_TRUE(SoundController::instance->GameSoundSource(34)->isPlaying());
    EXPECT_FALSE(SoundController::instance->GameSoundSource(34)->mute);

    controller->MusicOffButtonClicked();
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOn");
    EXPECT_FALSE(Music()->mute);
    EXPECT_EQ(Shown(controller->MusicButtons), "on");
}

TEST_F(SoundSettingsTest, MusicOffSurvivesARestartAndMutesTheMusicAtTheNextSceneStart) {
    SKIP_IN_WASM("it restarts the game in a child process; wasm has no processes");
    // The first run: the player turns the music off, and the game is killed a frame later.
    const pid_t pid = ::fork();
    // The child must never return into the test runner, or the remaining tests would run twice.
    // SIGKILL ends it without destructors or exit handlers, so only what was already written to
    // disk survives.
    if (pid == 0) {
        BuildSoundService();
        Load("Play");
        Engine::RunFrames(1);
        controller->MusicOnButtonClicked();
        // This single frame is all the time the choice gets to reach the file after the click.
        Engine::RunFrames(1);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The next run starts with the music on, until the first play scene starts.
    PlayerPrefs::Close();
    // The parent opened the store before the fork and shares no later memory with the child, so it
    // has to open the file again to see the child's choice.
    PlayerPrefs::Open(store);
    BuildSoundService();
    ASSERT_FALSE(Music()->mute);
    Load("Play");
    Engine::RunFrames(1);
    EXPECT_TRUE(Music()->mute);
    EXPECT_TRUE(Music()->isPlaying());  // muted, not stopped
    EXPECT_EQ(Shown(controller->MusicButtons), "off");
    SoundController::Play(22);
    EXPECT_TRUE(SoundController::instance->GameSoundSource(22)->isPlaying());
    EXPECT_FALSE(SoundController::instance->GameSoundSource(22)->mute);
}

TEST_F(SoundSettingsTest, VibrationButtonsWriteTheStoreAndTheRunsSwitch) {
    Load("Play");
    // Which button is pressed: the "on" one (shown while vibration is on) or the "off" one.
    enum Press { OnButton, OffButton };
    struct Case {
        Press press;
        const char* stored;
        bool vibration;
        const char* shown;
    };
    // The third row repeats the second press and expects the same result: each button sets a fixed
    // value and does not flip the current one.
    const Case cases[] = {
        {OffButton, "VibrationOn", true, "on"},
        {OnButton, "VibrationOff", false, "off"},
        {OnButton, "VibrationOff", false, "off"},
        {OffButton, "VibrationOn", true, "on"},
    };
    for (const Case& c : cases) {
        c.press == OnButton ? controller->VibrationOnButtonClicked()
                            : controller->VibrationOffButtonClicked();
        EXPECT_EQ(PlayerPrefs::GetString("Vibration"), c.stored);
        EXPECT_EQ(QuestChallengesData::SlimeVibration, c.vibration);
        EXPECT_EQ(Shown(controller->VibrationButtons), c.shown);
    }
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "");  // the music setting was not touched
}

TEST_F(SoundSettingsTest, OpeningTheSettingsPopupFollowsTheStoredValues) {
    BuildSoundService();
    Load("Play");
    struct Case {
        const char *music, *vibration;
        bool switchBefore;
        bool muted, switchAfter;
        const char *musicShown, *vibrationShown;
    };
    // The rows run in order on one scene, and the mute flag and buttons carry over. Row four
    // expects unmuted music and "on"/"off" buttons because row three left them so; only the switch
    // is set afresh, from switchBefore. The last row shows that stored words must match exactly,
    // case included.
    const Case cases[] = {
        {"MusicOn", "VibrationOff", false, false, false, "on", "off"},
        {"MusicOff", "VibrationOn", false, true, true, "off", "on"},
        {"MusicOn", "VibrationOff", true, false, false, "on", "off"},
        // Unknown values leave music, switch and buttons as they were.
        {"", "", true, false, true, "on", "off"},
        {"music off", "VIBRATIONON", false, false, false, "on", "off"},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("Music", c.music);
        PlayerPrefs::SetString("Vibration", c.vibration);
        // Written straight into the static to put it at odds with the store: in row two it goes
        // from false to true, in row three from true to false.
        QuestChallengesData::SlimeVibration = c.switchBefore;
        controller->SettingButtonClicked();
        const std::string label = std::string(c.music) + "/" + c.vibration;
        EXPECT_TRUE(controller->SettingPopup->activeSelf()) << label;
        EXPECT_EQ(Music()->mute, c.muted) << label;
        EXPECT_EQ(QuestChallengesData::SlimeVibration, c.switchAfter) << label;
        EXPECT_EQ(Shown(controller->MusicButtons), c.musicShown) << label;
        EXPECT_EQ(Shown(controller->VibrationButtons), c.vibrationShown) << label;
        // Closed again so that the next row's check proves that its own click opened the popup.
        controller->CrossButtonClicked();
        EXPECT_FALSE(controller->SettingPopup->activeSelf()) << label;
    }
}

TEST_F(SoundSettingsTest, SceneStartsApplyTheStoredMusicAndVibration) {
    BuildSoundService();
    PlayerPrefs::SetString("Music", "MusicOff");
    PlayerPrefs::SetString("Vibration", "VibrationOn");
    Load("Play");
    Engine::RunFrames(1);
    EXPECT_TRUE(Music()->mute);
    EXPECT_TRUE(QuestChallengesData::SlimeVibration);  // no popup needed for the stored choice
    EXPECT_EQ(Shown(controller->VibrationButtons), "on");
    PlayerPrefs::SetString("Vibration", "VibrationOff");
    Load("Play");
    Engine::RunFrames(1);
    EXPECT_FALSE(QuestChallengesData::SlimeVibration);
    EXPECT_EQ(Shown(controller->VibrationButtons), "off");

    // The menus' scene start: the music alone, their buttons wait for the popup.
    controller->MusicButtons[0]->SetActive(true);
    controller->MusicButtons[1]->SetActive(true);
    PlayerPrefs::SetString("Music", "MusicOn");
    // Both buttons were switched on by hand, a state no stored value leads to. Finding it
    // unchanged afterwards shows that this call reaches the music source only.
    controller->ApplyStoredMusic();
    EXPECT_FALSE(Music()->mute);
    EXPECT_EQ(Shown(controller->MusicButtons), "both");
}

// The placed service: whether its music sounds in the frame it was built, first or as a copy.
TEST_F(SoundSettingsTest, ThePlacedServiceSoundsOnlyAsTheFirstAndOnlyWithMusicOn) {
    struct Case {
        const char* music;
        bool firstSounds;
    };
    for (const Case c : {Case{"MusicOn", true}, Case{"MusicOff", false}, Case{"", true}}) {
        SCOPED_TRACE(c.music);
        // Each round needs a fresh start: the engine's objects go, and the static instance is
        // cleared by hand so that the next service built counts as the first.
        Engine::Shutdown();
        SoundController::instance = nullptr;
        PlayerPrefs::SetString("Music", c.music);
        // Looks up the music under the given object and not through the instance, because a copy's
        // own source has to be checked as well.
        auto sounding = [](GameObject* service) {
            AudioSource* music = service->transform->Find("BgSound")->gameObject->GetComponent<AudioSource>();
            return music->isPlaying() && !music->mute;
        };
        GameObject* first = SoundControllerPrefab();
        EXPECT_EQ(sounding(first), c.firstSounds);
        GameObject* copy = SoundControllerPrefab();  // the next scene's
        // No frame has run since the copy was built, so it has to be silent from the start and not
        // merely once it is removed.
        EXPECT_FALSE(sounding(copy));
        for (Transform* child : copy->transform->children())
            EXPECT_FALSE(child->gameObject->GetComponent<AudioSource>()->isPlaying())
                << child->gameObject->name;
        Engine::RunFrames(1);
        EXPECT_EQ(sounding(first), c.firstSounds);  // the copy changed nothing for the first
    }
}

// With no service there is no music source to mute, yet the click must still store the choice and
// swap the buttons without raising a fault.
TEST_F(SoundSettingsTest, WithoutASoundServiceTheButtonsStillWork) {
    Load("Play");
    controller->MusicOnButtonClicked();
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOff");
    EXPECT_EQ(Shown(controller->MusicButtons), "off");
    EXPECT_EQ(Engine::FaultCount(), 0);
}

TEST_F(SoundSettingsTest, TheFirstSoundServiceServesTheWholeRun) {
    SoundController* first = BuildSoundService();
    Load("Play");
    // Another name lets Find tell the copy from the first service; the frame that follows gives
    // the copy time to be removed.
    BuildSoundService("LaterCopy");
    Engine::RunFrames(1);
    EXPECT_EQ(SoundController::instance.get(), first);
    EXPECT_EQ(SoundController::Instance(), first);
    EXPECT_EQ(GameObject::Find("LaterCopy"), nullptr);
    Load("Play");
    EXPECT_EQ(SoundController::instance.get(), first);
    // Valid numbers run from 0 to kMinGameSounds - 1, so this is the first one out of range.
    EXPECT_THROW(first->PlayGameSound(SoundController::kMinGameSounds), IndexOutOfRangeError);
}

TEST_F(SoundSettingsTest, TaskSoundsAreTwentyTwoTwentyEightAndThirtyTwoInEqualShare) {
    SoundController* sounds = BuildSoundService();
    std::map<int, int> counts;
    for (int draw = 0; draw < 600; ++draw) {
        // No frame passes between draws, so an earlier sound would still be playing and be counted
        // again if it were not stopped.
        for (auto& s : sounds->GameSounds) s->GetComponent<AudioSource>()->Stop();
        sounds->PlayTaskSoundRadomly();
        for (int n = 0; n < SoundController::kMinGameSounds; ++n)
            if (sounds->GameSoundSource(n)->isPlaying()) ++counts[n];
    }
    // Checked before the loop below, since counts[n] would add a missing number as zero and change
    // the size.
    ASSERT_EQ(counts.size(), 3u);
    // 600 draws over three sounds average 200 each. The spread is about 11.5, so limits 50 away
    // leave more than four deviations for chance.
    for (int n : {22, 28, 32}) {
        EXPECT_GT(counts[n], 150) << "sound " << n;
        EXPECT_LT(counts[n], 250) << "sound " << n;
    }
}

TEST_F(SoundSettingsTest, BgSoundControllerMuteButtonMakesEverythingAudibleAndUnmuteSilencesIt) {
    SoundController* sounds = BuildSoundService();
    auto* pair = GameObject::Create("BgSoundController")->AddComponent<BgSoundController>();
    // True only if the music and every game sound match expected, so allMuted(false) means that
    // none is muted, not that some are audible.
    auto allMuted = [&](bool expected) {
        bool same = sounds->MusicSource()->mute == expected;
        for (int n = 0; n < SoundController::kMinGameSounds; ++n)
            same &= sounds->GameSoundSource(n)->mute == expected;
        return same;
    };
    pair->OnUnMuteBtnClicked();
    EXPECT_TRUE(allMuted(true));
    pair->OnMuteBtnClicked();
    EXPECT_TRUE(allMuted(false));
    Load("Play");
    EXPECT_NE(GameObject::Find("BgSoundController"), nullptr);  // it keeps itself alive
}

TEST_F(SoundSettingsTest, ThePlacedServiceBindsEveryGameSoundNumberToABuiltClip) {
    SoundControllerPrefab();
    SoundController* sounds = SoundController::Instance();
    ASSERT_NE(sounds, nullptr);
    ASSERT_GE(sounds->GameSounds.size(), 48u);
    for (int n = 0; n < static_cast<int>(sounds->GameSounds.size()); ++n) {
        // Stops the test at a missing clip, before the next line reads its length.
        ASSERT_NE(sounds->GameSoundSource(n)->clip, nullptr) << "game sound " << n;
        EXPECT_GT(sounds->GameSoundSource(n)->clip->length(), 0.f) << "game sound " << n;
    }
    // One name is compared as well, to tie a sound's number to its place in the name table.
    EXPECT_EQ(sounds->GameSoundSource(40)->clip->name, kGameSoundNames[40]);
    AudioSource* music = sounds->MusicSource();
    ASSERT_NE(music->clip, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
