/*
 * Checks the quest's saved level, its twenty level records and the launch defaults against a real
 * preference file on disk. Tests about a launch run the start-up objects in a child process that
 * is killed, then open the same file here to see what was really saved. The other fixture tests
 * open the store in this process, write the keys they need and only then create a holder, because
 * the holder takes the saved level as it is added. The quest and game manager statics outlive a
 * test, so the fixture resets them before and after each one. The catalogue tests need neither
 * store nor holder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Vibration.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestDataPrefab.h"
#include "quest/QuestLevelCatalogue.h"
#include "state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/WasmSkip.h"

namespace fs = std::filesystem;

namespace {

// What a launch reports back from its own process.
struct LaunchResult {
    // No launch test expects level -1 or vibration on, so a result that never arrived from the
    // child fails those checks as well as the read itself.
    int currentLevel = -1;
    bool slimeVibration = true;
    // True only when both list movement flags of the game manager are set.
    bool scrollOnce = false;
};

// Each test has its own store file in a fresh folder, and the quest statics as at program start.
class QuestChallengesDataTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and the test's name together keep tests that run side by side in separate
        // processes off each other's store.
        dir = fs::temp_directory_path() / ("gloop-quest-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by an earlier run could still be here and
        // would make a first launch look like a second.
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = dir / "prefs.json";
        QuestChallengesData::ResetStatics();
        GameManager::ResetStatics();
    }
    void TearDown() override {
        // The store is closed while its folder still exists; the folder itself goes last.
        PlayerPrefs::Close();
        QuestChallengesData::ResetStatics();
        GameManager::ResetStatics();
        EngineFixture::TearDown();
        fs::remove_all(dir);
    }

    // Starts the game in a new process on the store: the start-up scene creates a game manager
    // (when asked) and the quest data holder; then the process is killed outright, so whatever it
    // did not save explicitly is lost.
    LaunchResult LaunchInNewProcess(bool withGameManagerFirst = false) {
        // The result crosses as raw bytes. That works because LaunchResult holds only an int and
        // two bools and both ends run the same program; a string member could not be sent this
        // way.
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        // The child starts with a copy of this process, so it sees the statics as SetUp left them,
        // and nothing it changes in memory comes back. The callers have the store closed here, so
        // the child is the one that opens it.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            PlayerPrefs::Open(store);
            // The order matters: creating the quest data marks the store as launched, and a
            // manager created after that no longer sees a first launch.
            if (withGameManagerFirst) GameObject::Create("GameManager")->AddComponent<GameManager>();
            GameObject::Create("QuestChallengesData")->AddComponent<QuestChallengesData>();
            // Read once both components exist. The write below goes straight to the pipe with no
            // buffer in this process, so the result is out before the kill.
            LaunchResult r{
                QuestChallengesData::CurrentQuestlevelNumber, QuestChallengesData::SlimeVibration,
                GameManager::QuestLevel_ScrollContentOnce && GameManager::ClassicLevel_ScrollContentOnce};
            (void)!::write(fds[1], &r, sizeof r);
            ::kill(::getpid(), SIGKILL);
        }
        ::close(fds[1]);
        // The parent has just closed its own write end. If the child dies before writing, the read
        // therefore returns 0 and fails the check instead of waiting for ever.
        LaunchResult r;
        EXPECT_EQ(::read(fds[0], &r, sizeof r), static_cast<ssize_t>(sizeof r));
        ::close(fds[0]);
        // Waiting also means the child is gone before the caller opens the store again. The status
        // is not used, as the child ends by a signal even when all went well.
        int status = 0;
        ::waitpid(pid, &status, 0);
        return r;
    }
    // Opens the store as a later run of the game would see it.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(store);
    }
    // Level n goes in at index n - 1, the order Record relies on. The store must be open and its
    // keys written before this call, because the saved level is read when the component is added,
    // not when the records are filled in.
    QuestChallengesData* HolderWithCatalogue(const std::string& name = "QuestChallengesData") {
        auto* data = GameObject::Create(name)->AddComponent<QuestChallengesData>();
        for (int level = 1; level <= QuestChallengesData::kLevelCount; ++level)
            data->QuestLevelData.push_back(QuestLevelCatalogue::Record(level));
        return data;
    }

    fs::path dir, store;
};

TEST_F(QuestChallengesDataTest, FirstLaunchWritesAndSavesTheDefaultsTogether) {
    SKIP_IN_WASM("it launches the game in a child process; wasm has no processes");
    const LaunchResult r = LaunchInNewProcess();
    EXPECT_EQ(r.currentLevel, 1);
    EXPECT_FALSE(r.slimeVibration);  // stays off although "Vibration" now reads "VibrationOn"
    // The child had no chance to save on the way out, so what is read from here on was saved
    // explicitly during the launch.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Launched"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveLevel"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOn");
    EXPECT_EQ(PlayerPrefs::GetString("Vibration"), "VibrationOn");
}

TEST_F(QuestChallengesDataTest, ASecondLaunchRewritesNoneOfTheDefaults) {
    SKIP_IN_WASM("it launches the game in a child process; wasm has no processes");
    // Only the mark this launch leaves in the store matters here, so its result is dropped.
    LaunchInNewProcess();
    Reopen();
    // The player's own changes since the first launch.
    PlayerPrefs::SetInt("SaveLevel", 7);
    PlayerPrefs::SetString("Music", "MusicOff");
    PlayerPrefs::SetString("Vibration", "VibrationOff");
    // The next launch reads the file from another process, so the changes have to be out of this
    // one first.
    PlayerPrefs::Close();

    const LaunchResult r = LaunchInNewProcess();
    EXPECT_EQ(r.currentLevel, 7);
    EXPECT_FALSE(r.slimeVibration);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Launched"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveLevel"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOff");
    EXPECT_EQ(PlayerPrefs::GetString("Vibration"), "VibrationOff");
}

TEST_F(QuestChallengesDataTest, GameManagerSeesTheFirstLaunchOnlyWhenCreatedBeforeTheQuestData) {
    SKIP_IN_WASM("it launches the game in a child process; wasm has no processes");
    // Both launches share one store and create the manager first. Only the first finds the store
    // unmarked, so the mark, and not just the order, decides the result.
    EXPECT_TRUE(LaunchInNewProcess(/*withGameManagerFirst=*/true).scrollOnce);
    EXPECT_FALSE(LaunchInNewProcess(/*withGameManagerFirst=*/true).scrollOnce);

    PlayerPrefs::Open(store);  // in this process: a manager made after the first launch was marked
    // Emptying the store makes it look never launched, so the false flags below come from the
    // order alone: the quest data marks the launch before the manager looks.
    PlayerPrefs::DeleteAll();
    GameObject::Create("QuestChallengesData")->AddComponent<QuestChallengesData>();
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), manager);
    EXPECT_FALSE(GameManager::QuestLevel_ScrollContentOnce || GameManager::ClassicLevel_ScrollContentOnce);
}

TEST_F(QuestChallengesDataTest, ALaterGameManagerLeavesTheLiveOneInPlace) {
    PlayerPrefs::Open(store);
    auto* first = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // No quest data was created, so the store still counts as never launched. A second manager
    // that repeated the first one's start would set this flag again.
    GameManager::QuestLevel_ScrollContentOnce = false;  // the hub played its list movement
    GameObject::Create("GameManager2")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), first);
    EXPECT_FALSE(GameManager::QuestLevel_ScrollContentOnce);
    Engine::Shutdown();  // the manager dies with its scene; the next one takes over
    auto* next = GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), next);
}

TEST_F(QuestChallengesDataTest, SavedLevelSevenSelectsRecordSix) {
    PlayerPrefs::Open(store);
    // Marks the launch as done; otherwise the holder would treat this as a first launch and write
    // level 1 over the 7.
    PlayerPrefs::SetInt("Launched", 1);
    PlayerPrefs::SetInt("SaveLevel", 7);
    auto* data = HolderWithCatalogue();
    EXPECT_EQ(QuestChallengesData::CurrentQuestlevelNumber, 7);
    EXPECT_EQ(QuestChallengesData::SelectCurrentLevel(), QuestChallengesData::QuestModeLevels::Level7);
    EXPECT_EQ(QuestChallengesData::CurrentQuestModeLevels, QuestChallengesData::QuestModeLevels::Level7);
    // The address is compared, so Record must point into the holder's own list and not at a copy.
    // Such a pointer goes stale once the list grows.
    EXPECT_EQ(QuestChallengesData::Record(7), &data->QuestLevelData[6]);
    EXPECT_EQ(QuestChallengesData::Record(7)->Decoration_ID, "LadyBug");
}

TEST_F(QuestChallengesDataTest, AnAbsentSavedLevelSelectsNoLevel) {
    PlayerPrefs::Open(store);
    // With the launch marked, the default level 1 is not written, so the missing key reads as 0,
    // which is no level.
    PlayerPrefs::SetInt("Launched", 1);
    HolderWithCatalogue();
    EXPECT_EQ(QuestChallengesData::CurrentQuestlevelNumber, 0);
    EXPECT_EQ(QuestChallengesData::Record(QuestChallengesData::CurrentQuestlevelNumber), nullptr);
    EXPECT_EQ(QuestChallengesData::Record(21), nullptr);
    EXPECT_EQ(QuestChallengesData::DecorationEffect(0), "");
}

TEST_F(QuestChallengesDataTest, ContinueAdvancesTheSavedLevelUpToTwentyAndStaysThere) {
    PlayerPrefs::Open(store);
    struct Case {
        int current, expected;
        bool advanced;
    };
    for (const Case c :
         {Case{0, 1, true}, Case{1, 2, true}, Case{7, 8, true}, Case{19, 20, true}, Case{20, 20, false}}) {
        // The stored level and the static one start equal and must end equal. From 19 both go to
        // 20 and the call returns true; from 20 both stay and it returns false. No holder is
        // needed for this.
        PlayerPrefs::SetInt("SaveLevel", c.current);
        QuestChallengesData::CurrentQuestlevelNumber = c.current;
        EXPECT_EQ(QuestChallengesData::AdvanceSaveLevel(), c.advanced) << "on level " << c.current;
        EXPECT_EQ(QuestChallengesData::CurrentQuestlevelNumber, c.expected) << "on level " << c.current;
        EXPECT_EQ(PlayerPrefs::GetInt("SaveLevel"), c.expected) << "on level " << c.current;
    }
}

TEST_F(QuestChallengesDataTest, TheFirstHolderSurvivesAndAScenePlacedCopyRemovesItself) {
    PlayerPrefs::Open(store);
    SceneManager::Register("First", [&] { HolderWithCatalogue(); });
    SceneManager::Register("Second",
                           [&] { GameObject::Create("Copy")->AddComponent<QuestChallengesData>(); });
    Load("First");
    QuestChallengesData* first = QuestChallengesData::instance.get();
    ASSERT_NE(first, nullptr);
    // Only the store changes here; the static level keeps its old value until another holder is
    // added.
    PlayerPrefs::SetInt("SaveLevel", 4);  // progress made in between
    Load("Second");
    // Gives the copy's removal a frame to take effect before it is looked for by name.
    Engine::RunFrames(1);
    EXPECT_EQ(QuestChallengesData::instance.get(), first);
    EXPECT_EQ(first->QuestLevelData.size(), 20u);
    EXPECT_EQ(GameObject::Find("Copy"), nullptr);
    EXPECT_EQ(QuestChallengesData::CurrentQuestlevelNumber, 4);  // the copy still refreshed it
}

TEST(QuestLevelCatalogueTest, TwentyLevelsWithTheirDecorationsAndWinningItems) {
    // Written out by hand so that a changed catalogue entry fails here. Index 0 is level 1, and
    // "Spider" stands twice, for levels 6 and 13.
    const char* decorations[] = {"Strawberry", "Turtle",  "Unicorn",  "Bunny",      "Panda",
                                 "Spider",     "LadyBug", "SnowMan",  "Cat",        "Bee",
                                 "Owl",        "Ghost",   "Spider",   "CoffeeBean", "Cereal",
                                 "OmNom",      "Penguin", "Duckling", "FriedEgg",   "Carrot"};
    for (int level = 1; level <= 20; ++level) {
        const QuestLevelEntry& e = QuestLevelCatalogue::Entries()[level - 1];
        const auto r = QuestLevelCatalogue::Record(level);
        EXPECT_EQ(QuestChallengesData::DecorationEffect(level), decorations[level - 1]) << "level " << level;
        EXPECT_EQ(r.Decoration_ID, decorations[level - 1]) << "level " << level;
        EXPECT_EQ(r.LevelNumber, "Level " + std::to_string(level));
        EXPECT_EQ(std::string(e.texture), "Quest" + std::to_string(level));
        // The winning colour item is a real item of the main palette (not white's slot 0).
        ASSERT_GE(e.colorIndex, 1) << "level " << level;
        ASSERT_LE(e.colorIndex, 19) << "level " << level;
        EXPECT_EQ(r.Slime_ID, "Color" + std::to_string(e.colorIndex));
    }
}

TEST(QuestLevelCatalogueTest, OnlyLevelsElevenToTwentyCarryATint) {
    for (int level = 1; level <= 20; ++level) {
        const auto r = QuestLevelCatalogue::Record(level);
        EXPECT_EQ(QuestChallengesData::IsTinted(level), level >= 11) << "level " << level;
        // Levels from 11 up get no colour check here, apart from level 13 below.
        if (level <= 10) {
            EXPECT_EQ(r.Slime_Color, Color::white()) << "level " << level;
        }
    }
    // Level 13 wears level 6's decoration in its own colour: its winning item's colour.
    EXPECT_EQ(QuestChallengesData::DecorationEffect(13), QuestChallengesData::DecorationEffect(6));
    const auto thirteen = QuestLevelCatalogue::Record(13);
    EXPECT_EQ(thirteen.Slime_ID, "Color19");
    // The blue part is 240 / 255, about 0.94.
    EXPECT_EQ(thirteen.Slime_Color, (Color{0.f, 1.f, 0xF0 / 255.f, 1.f}));
    // 0 and 21 lie just outside the quest on either side and count as untinted.
    EXPECT_FALSE(QuestChallengesData::IsTinted(0) || QuestChallengesData::IsTinted(21));
}

TEST_F(QuestChallengesDataTest, ThePlacedHolderCarriesTwentyRecordsWithTheirPictures) {
    PlayerPrefs::Open(store);
    GameObject* root = QuestChallengesDataPrefab();
    auto* data = root->GetComponent<QuestChallengesData>();
    ASSERT_EQ(QuestChallengesData::instance.get(), data);
    ASSERT_EQ(data->QuestLevelData.size(), 20u);
    for (int level = 1; level <= 20; ++level) {
        const auto& r = data->QuestLevelData[level - 1];
        EXPECT_EQ(r.Slime_ID, QuestLevelCatalogue::Record(level).Slime_ID);
        ASSERT_NE(r.SlimeTexture, nullptr) << "level " << level;
        EXPECT_GT(r.SlimeTexture->width(), 0);
        EXPECT_NE(r.DecorationTexture, nullptr) << "level " << level;
    }
    // Scene loads leave the persistent scene alone, which is how the records stay available from
    // one quest scene to the next.
    EXPECT_EQ(root->scene(), &Engine::PersistentScene());
}

TEST_F(QuestChallengesDataTest, TheVibrationPatternIsTwoBurstsOfThirtyFourPulses) {
    PlayerPrefs::Open(store);
    auto* data = HolderWithCatalogue();
    Vibration::ResetCount();
    data->StartVibration();
    // Pulses 0.03 s apart: at 60 frames a second each wait lasts two frames.
    std::vector<long long> pulseFrames;
    // The whole pattern takes about 34 * 2 + 24 + 34 * 2 = 160 frames, so 400 leave ample room for
    // a pulse too many to show up.
    for (int f = 0; f < 400; ++f) {
        const long long before = Vibration::PulseCount();
        Engine::Frame();
        // One entry for each pulse, so two pulses in the same frame would both be listed.
        for (long long p = before; p < Vibration::PulseCount(); ++p) pulseFrames.push_back(Time::frameCount);
    }
    // Must stop the test on a wrong count, since the check below reads entry 34.
    ASSERT_EQ(Vibration::PulseCount(), 68);
    // The second burst starts after the first burst's last wait and the 0.4 s pause (24 frames).
    EXPECT_EQ(pulseFrames[34] - pulseFrames[32], 2 + 2 + 24);
}

}  // namespace
