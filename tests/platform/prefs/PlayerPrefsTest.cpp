/*
 * Exercises the key-value store behind PlayerPrefs: typed values in memory, flushed to one JSON
 * file with the previous flush kept as a backup. The store is shared by the whole process, so the
 * tests open it on a file in their own folder, close it to force a flush, and open it again to see
 * what reached the disk. Later groups break the disk, the file or the entry at its path, and check
 * that values survive or fall back on the backup and that unusable files are set aside. The last
 * test kills a writing process at random moments and compares the file with what that process had
 * reported.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsTestFolder.h"
#include "support/WasmSkip.h"

namespace fs = std::filesystem;

// Gives each test its own folder and collects messages of level Warn and above, so a test can also
// check that nothing was logged.
class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::ForgetOnce();
        Log::SetSink([this](LogLevel level, const std::string& text) {
            if (level >= LogLevel::Warn) logged.push_back(text);
        });
        // A store left open earlier would bring its values into this test.
        PlayerPrefs::Close();
    }
    // Closing may still flush and log, so it comes first, while the folder and the sink are there.
    // The sink captures this fixture and must be gone before the fixture is destroyed.
    void TearDown() override {
        PlayerPrefs::Close();
        Log::SetSink(nullptr);
    }
    // Counts messages, not occurrences: one that contains the text twice counts once.
    int LoggedCount(const std::string& part) const {
        int n = 0;
        for (auto& l : logged) n += l.find(part) != std::string::npos;
        return n;
    }
    // Close flushes and drops the values in memory, so whatever is read next has come from the
    // file.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(file);
    }
    fs::path Backup() const { return folder.path() / "prefs.json.bak"; }

    PrefsTestFolder folder;
    // Uses the folder's path, so it must stay declared below it.
    fs::path file = folder.path() / "prefs.json";
    std::vector<std::string> logged;
};

// Keys as the game and odd callers may spell them: JSON-special characters must round-trip.
const std::vector<std::string> kOddKeys = {
    "Coins",       "",          "TextureID12",         "with \"quotes\"",
    "back\\slash", "new\nline", "tab\tand\x01control", "ünïcødé 🟢"};

TEST_F(PlayerPrefsTest, ValuesOfEveryTypeSurviveCloseAndOpen) {
    PlayerPrefs::Open(file);
    for (std::size_t i = 0; i < kOddKeys.size(); ++i) {
        // A key holds one value of one type, so the prefixes keep the three writes for the same
        // odd key from replacing each other. With eight keys the integers run from -3 to 4, and
        // the default 99 read back later can't be mistaken for one of them.
        PlayerPrefs::SetInt("i:" + kOddKeys[i], static_cast<int>(i) - 3);
        PlayerPrefs::SetString("s:" + kOddKeys[i], "value " + kOddKeys[i]);
        PlayerPrefs::SetFloat("f:" + kOddKeys[i], 0.1f * static_cast<float>(i));
    }
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetFloat("tiny", 1e-30f);
    Reopen();
    for (std::size_t i = 0; i < kOddKeys.size(); ++i) {
        SCOPED_TRACE(kOddKeys[i]);
        EXPECT_EQ(PlayerPrefs::GetInt("i:" + kOddKeys[i], 99), static_cast<int>(i) - 3);
        EXPECT_EQ(PlayerPrefs::GetString("s:" + kOddKeys[i], "?"), "value " + kOddKeys[i]);
        EXPECT_EQ(PlayerPrefs::GetFloat("f:" + kOddKeys[i], 99.f), 0.1f * static_cast<float>(i));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "absent"), "");
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1e-30f);
    EXPECT_TRUE(logged.empty());
}

TEST_F(PlayerPrefsTest, DefaultPathIsAFileInTheUserDataFolder) {
    SKIP_IN_WASM("in a browser the save folder is SDL's IndexedDB folder, not XDG_DATA_HOME");
    const char* old = getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);  // keep the real home folder out of it
    fs::path path = PlayerPrefs::DefaultPath();
    // An unset variable and an empty one are different, so the original pointer decides which
    // state is restored.
    old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(path.filename(), "prefs.json");
    EXPECT_TRUE(fs::is_directory(path.parent_path())) << path;
    // rfind with start position 0 can match only at the beginning, so this tests that the path
    // starts with the test folder.
    EXPECT_EQ(path.string().rfind(folder.path().string(), 0), 0u) << path;
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("Launched", 1);
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(PlayerPrefsTest, AbsentKeysReadAsTheGivenOrBuiltInDefault) {
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "");
    EXPECT_EQ(PlayerPrefs::GetString("slime_list", "{}"), "{}");
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    EXPECT_FALSE(fs::exists(file)) << "reading alone must not create the file";
}

TEST_F(PlayerPrefsTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("Coins", 300);
    PlayerPrefs::SetString("Music", "MusicOn");
    PlayerPrefs::SetFloat("Volume", 0.75f);
    // The reopen at the end of the first pass makes the second pass read the types as the file
    // kept them.
    for (int pass = 0; pass < 2; ++pass) {  // in memory, then from the file
        SCOPED_TRACE(pass);
        EXPECT_EQ(PlayerPrefs::GetString("Coins", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetFloat("Coins", -1.f), -1.f);
        EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("Music", -1.f), -1.f);
        EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("Volume", "d"), "d");
        EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
        Reopen();
    }
    // Writing another type replaces the key's type.
    PlayerPrefs::SetString("Coins", "many");
    // The old integer 300 must be gone at once, not merely hidden behind the new string.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), -1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("Coins"), "many");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), -1);
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeletedOnDisk) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("MainMenuAd", 1);
    PlayerPrefs::SetString("ImageName", "Slime");
    PlayerPrefs::SetInt("Coins", 5);
    // Puts the three keys on disk first, so the deletions below have to reach the file and not
    // just the memory.
    Reopen();
    PlayerPrefs::DeleteKey("MainMenuAd");
    EXPECT_FALSE(PlayerPrefs::HasKey("MainMenuAd"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("MainMenuAd"));
    EXPECT_TRUE(PlayerPrefs::HasKey("ImageName"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ImageName"));
}

TEST_F(PlayerPrefsTest, OnlyRealChangesMakeTheStoreDirtyAndEachFlushWritesOnce) {
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    // Flushing a clean store does nothing: no count and no file.
    PlayerPrefs::FlushIfDirty();
    EXPECT_EQ(PlayerPrefs::FlushCount(), 0u);
    EXPECT_FALSE(fs::exists(file));

    PlayerPrefs::SetInt("Coins", 100);
    PlayerPrefs::SetInt("Coins", 101);
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    PlayerPrefs::FlushIfDirty();
    // Two sets and two flushes give one write, because the first flush already left the store
    // clean.
    PlayerPrefs::FlushIfDirty();
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    EXPECT_EQ(PlayerPrefs::FlushCount(), 1u);

    // The coin wallet re-writes the balance it just read; that must not cost a write.
    PlayerPrefs::SetInt("Coins", 101);
    // Removing a key that was not there changes nothing either.
    PlayerPrefs::DeleteKey("NeverSet");
    EXPECT_FALSE(PlayerPrefs::IsDirty());

    PlayerPrefs::SetString("Music", "MusicOff");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::FlushCount(), 2u);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 101);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOff");
}

TEST_F(PlayerPrefsTest, CloseFlushesWritesNotYetSaved) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("SaveLevel", 4);
    // There was no Save, so closing is what has to write the value.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveLevel"), 4);
}

TEST_F(PlayerPrefsTest, WithoutAFileTheStoreWorksInMemoryAndSaysSoOnce) {
    // SetUp has closed the store and nothing opened it, so these calls run without a file.
    PlayerPrefs::SetInt("Coins", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
    PlayerPrefs::SetString("Music", "MusicOn");
    PlayerPrefs::Save();
    PlayerPrefs::FlushIfDirty();
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOn");
    EXPECT_EQ(LoggedCount("memory only"), 1);
    EXPECT_EQ(PlayerPrefs::FlushCount(), 0u);

    PlayerPrefs::Open("");  // no user data folder: same behaviour
    PlayerPrefs::SetInt("Coins", 4);
    PlayerPrefs::FlushIfDirty();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 4);
    // One warning for each spell without a file: the first before any Open, the second after
    // opening with no path.
    EXPECT_EQ(LoggedCount("memory only"), 2);
    // The empty text matches any file name, so the folder must hold nothing at all.
    EXPECT_TRUE(folder.FilesContaining("").empty());
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefusedAndTheStoreStillSaves) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    // A refused value must leave the earlier 0.5 in place, and for a new key it must not create an
    // entry.
    PlayerPrefs::SetFloat("Volume", std::nanf(""));
    PlayerPrefs::SetFloat("Other", INFINITY);
    EXPECT_EQ(LoggedCount("non-finite"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("Other"));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(logged.size(), 2u) << "nothing else went wrong";
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8DoesNotStopTheRestFromSaving) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("Coins", 42);
    // The bytes ff and fe do not occur in UTF-8, and the c3 in the next key starts a sequence that
    // never ends. One is in a value and one in a key, since both have to get through the writer.
    PlayerPrefs::SetString("OldPath", "/sdcard/\xff\xfe.png");
    PlayerPrefs::SetInt("bad\xc3", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::FlushCount(), 1u);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 42);
    // Just the key's presence is checked here, not the text that comes back.
    EXPECT_TRUE(PlayerPrefs::HasKey("OldPath"));
}

TEST_F(PlayerPrefsTest, BackupHoldsThePreviousFlush) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("Coins", 100);
    PlayerPrefs::Save();
    EXPECT_FALSE(fs::exists(Backup())) << "nothing to keep before the first write";
    PlayerPrefs::SetInt("Coins", 200);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Coins", 300);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    // The first save wrote 100, the second kept that and wrote 200, and the third kept 200 and
    // wrote 300. Moving the backup over the file should therefore read 200.
    fs::rename(Backup(), file);
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 200);
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheChangesAndTheOldFile) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("Coins", 1);
    PlayerPrefs::Save();
    fs::create_directory(AtomicFile::TempPath(file));  // blocks the next write
    PlayerPrefs::SetInt("Coins", 2);
    // This save and the two flushes after it all fail, and the value has to stay in memory, still
    // dirty, through each of them.
    PlayerPrefs::Save();
    PlayerPrefs::FlushIfDirty();
    PlayerPrefs::FlushIfDirty();
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    EXPECT_EQ(PlayerPrefs::FlushCount(), 1u);
    EXPECT_EQ(LoggedCount("cannot save"), 1) << "one warning per failing streak, not per frame";
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2);

    // Clears the way again. Had a failed flush marked the store clean, the next save would have
    // nothing to write and the 2 would be lost.
    fs::remove(AtomicFile::TempPath(file));
    PlayerPrefs::Save();  // an explicit save tries at once
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2);
}

TEST_F(PlayerPrefsTest, WrongTypedEntriesAreSkippedOneByOne) {
    PrefsTestFolder::Write(file, R"({"version":1,
        "ints":{"Coins":300,"text":"x","half":1.5,"list":[1],"obj":{"a":{"b":1}},"flag":true,
                "none":null,"huge":99999999999,"neg":-12},
        "strings":{"Music":"MusicOn","num":5},
        "floats":{"Volume":0.25,"whole":3,"word":"no","far":1e300},
        "later":{"Coins":"ignored"}})");
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("neg"), -12);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOn");
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    // A whole number is accepted as a float, while a fraction such as 1.5 is not accepted as an
    // int.
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 3.f);
    for (const char* gone : {"text", "half", "list", "obj", "flag", "none", "huge", "num", "word", "far"})
        EXPECT_FALSE(PlayerPrefs::HasKey(gone)) << gone;
    // Seven entries are dropped from ints, one from strings and two from floats, which makes 10.
    // Among them, huge does not fit an int and far does not fit a float. The unknown section named
    // later is not counted.
    EXPECT_EQ(LoggedCount("skipped 10 entries"), 1);
    EXPECT_TRUE(folder.FilesContaining("corrupt").empty()) << "a good file is never moved aside";
}

TEST_F(PlayerPrefsTest, ASectionOfTheWrongTypeLosesOnlyThatSection) {
    PrefsTestFolder::Write(file, R"({"ints":{"Coins":5},"strings":["MusicOn"],"floats":7})");
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5);
    // A section of the wrong type counts as one entry, whatever it holds, so the array and the
    // number make 2.
    EXPECT_EQ(LoggedCount("skipped 2 entries"), 1);
}

TEST_F(PlayerPrefsTest, LeftoverTemporaryFromAKilledWriteIsIgnored) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("Coins", 9);
    PlayerPrefs::Close();
    // Leaves JSON cut off in the middle, as a killed write would. Opening must not read it, and
    // the next write must replace it without a warning.
    PrefsTestFolder::Write(AtomicFile::TempPath(file), R"({"ints":{"Co)");
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 9);
    PlayerPrefs::SetInt("Coins", 10);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 10);
    EXPECT_TRUE(logged.empty());
}

// Ways a save fails on a player's device, each made and mended in the test's own folder.
struct SaveFailure {
    const char* name;
    // Called with the store open and one good save behind it. mendDisk has to undo exactly what
    // this did, as the final save depends on it.
    std::function<void(const fs::path& file)> breakDisk;
    std::function<void(const fs::path& file)> mendDisk;
    const char* notInWasm = nullptr;  // why the case cannot run in a WebAssembly build
};
// gtest calls this to print the parameter; without it the struct would be shown as raw bytes.
void PrintTo(const SaveFailure& c, std::ostream* os) {
    *os << c.name;
}

// Carries the old limit from breakDisk to mendDisk, which have nothing else in common.
rlimit gSizeLimitBefore{};

const SaveFailure kSaveFailures[] = {
    {"TemporaryBlocked", [](const fs::path& file) { fs::create_directory(AtomicFile::TempPath(file)); },
     [](const fs::path& file) { fs::remove(AtomicFile::TempPath(file)); }},
    {"DiskFull",
     [](const fs::path&) {
         // Files may grow to 16 bytes only, as on a disk with no room left; the signal that
         // would come with the refusal is ignored so the write reports the error instead.
         ::signal(SIGXFSZ, SIG_IGN);
         ::getrlimit(RLIMIT_FSIZE, &gSizeLimitBefore);
         // Starts as a copy so that the hard limit is unchanged. Only the soft limit is lowered,
         // and a process may raise that again up to the hard one.
         rlimit tiny = gSizeLimitBefore;
         // The Music key and its value alone need more than 16 bytes, so the store cannot fit.
         tiny.rlim_cur = 16;
         ::setrlimit(RLIMIT_FSIZE, &tiny);
     },
     [](const fs::path&) {
         ::setrlimit(RLIMIT_FSIZE, &gSizeLimitBefore);
         ::signal(SIGXFSZ, SIG_DFL);
     },
     "wasm has no limit on file sizes to stand in for a full disk"},
};

class FailingSaveTest : public PlayerPrefsTest, public ::testing::WithParamInterface<SaveFailure> {
  protected:
    void SetUp() override {
        PlayerPrefsTest::SetUp();
        // Cases without a reason, such as TemporaryBlocked, run in every build.
        if (GetParam().notInWasm) SKIP_IN_WASM(GetParam().notInWasm);
    }
    void TearDown() override {
        // The callback refers to a counter local to the test body, which no longer exists here. It
        // has to go before the base class closes the store, because that may flush and report
        // trouble once more.
        PlayerPrefs::OnSaveTrouble(nullptr);
        PlayerPrefsTest::TearDown();
    }
};

TEST_P(FailingSaveTest, ThePlayerIsToldOnceAndSavingResumesWithTheDisk) {
    int told = 0;
    PlayerPrefs::OnSaveTrouble([&] { ++told; });
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("Music", "MusicOn");
    // One good save first, so that the failures below meet an existing file and have a backup to
    // make.
    PlayerPrefs::Save();
    EXPECT_EQ(told, 0);

    // The size limit applies to the whole process, including test output sent to a file, so the
    // disk is mended before anything is checked.
    GetParam().breakDisk(file);
    for (int coins = 1; coins <= 3; ++coins) {
        // A new value each time keeps every save a real attempt at writing.
        PlayerPrefs::SetInt("Coins", coins);
        PlayerPrefs::Save();
    }
    GetParam().mendDisk(file);
    EXPECT_EQ(told, 1) << "told at the first failure, not at every retry";
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    EXPECT_TRUE(folder.FilesContaining(".new").empty()) << "no half-made backup left behind";
    EXPECT_TRUE(folder.FilesContaining(".tmp").empty());

    // No value is set in between: the save works because the failed ones left the last change,
    // Coins 3, pending.
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOn");
    // Recovery is not announced, so the count is still the one from the first failure.
    EXPECT_EQ(told, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailingSaveTest, ::testing::ValuesIn(kSaveFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Broken files: each kind must load without a crash, be kept aside, and fall back on the backup.

struct BrokenFile {
    const char* name;
    std::function<std::string()> bytes;
};

const BrokenFile kBrokenFiles[] = {
    {"Truncated", [] { return std::string(R"({"version":1,"ints":{"Coins":300},"strings":{"Music":"Mu)"); }},
    {"Garbage", [] { return std::string("\x00\xff\x13 not json at all \x7f", 22); }},
    {"Empty", [] { return std::string(); }},
    {"JsonArray", [] { return std::string(R"([{"ints":{"Coins":300}}])"); }},
    {"JsonNumber", [] { return std::string("300"); }},
    {"TrailingGarbage", [] { return std::string(R"({"ints":{"Coins":300}} }})"); }},
    {"Oversized",
     [] {
         // Well-formed JSON that would load if it were smaller. The padding alone is as long as
         // the limit, so the text around it takes the file over.
         std::string s = R"({"ints":{"Coins":300},"strings":{"pad":")";
         s.append(PlayerPrefs::kMaxFileBytes, 'x');
         return s + "\"}}";
     }},
};

// Each kind of broken file is run twice, without and with a backup to fall back on.
class BrokenPrefsFileTest : public PlayerPrefsTest,
                            public ::testing::WithParamInterface<std::tuple<BrokenFile, bool>> {
  protected:
    const BrokenFile& Broken() const { return std::get<0>(GetParam()); }
    bool WithBackup() const { return std::get<1>(GetParam()); }

    // Two saves leave {Coins 100, Music MusicOn} in the backup and Coins 200 in the file.
    void MakeBackup() {
        PlayerPrefs::Open(file);
        PlayerPrefs::SetInt("Coins", 100);
        PlayerPrefs::SetString("Music", "MusicOn");
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("Coins", 200);
        // Closing does the second flush, and that flush is what turns the first file into the
        // backup.
        PlayerPrefs::Close();
    }
};

TEST_P(BrokenPrefsFileTest, LoadsWithoutCrashKeepsTheFileAsideAndFallsBack) {
    if (WithBackup()) MakeBackup();
    // Kept to compare with the file set aside, and to break the store a second time further down.
    const std::string broken = Broken().bytes();
    PrefsTestFolder::Write(file, broken);

    PlayerPrefs::Open(file);
    EXPECT_GE(LoggedCount("cannot be used"), 1);
    auto aside = folder.FilesContaining(".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the oversized or binary contents.
    EXPECT_TRUE(PrefsTestFolder::Read(aside[0]) == broken) << "the broken file is kept byte for byte";

    if (!WithBackup()) {
        EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
        // The broken file was moved, not copied, and an empty store has nothing to write in its
        // place.
        EXPECT_FALSE(fs::exists(file));
        PlayerPrefs::SetInt("Coins", 1);  // and the empty store works normally
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1);
        return;
    }
    // The 200 was in the file that got overwritten; the backup is one flush older and holds 100.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "MusicOn");
    EXPECT_FALSE(PlayerPrefs::IsDirty()) << "the restored values are written back at once";

    // The restored file is good, and the backup was not replaced by the broken file.
    logged.clear();
    // A second open without any message shows that the values really were written back to the
    // file.
    Reopen();
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
    PlayerPrefs::Close();
    // Breaks the file again without a new save in between. Reading 100 once more means that the
    // recovery left the good backup in place.
    PrefsTestFolder::Write(file, broken);
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenPrefsFileTest,
                         ::testing::Combine(::testing::ValuesIn(kBrokenFiles), ::testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as TruncatedWithBackup and TruncatedNoBackup, so
                             // the two runs of a kind stay distinct.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "WithBackup" : "NoBackup");
                         });

// Entries at the store's path that are no regular file.
struct OddEntryCase {
    const char* name;
    // Builds the entry at the given path, which must still be free.
    std::function<void(const fs::path&)> make;
    fs::file_type type;               // what symlink_status reports for it
    const char* notInWasm = nullptr;  // why the case cannot run in a WebAssembly build
};
void PrintTo(const OddEntryCase& c, std::ostream* os) {
    *os << c.name;
}

const OddEntryCase kOddEntries[] = {
    {"Folder",
     [](const fs::path& p) {
         fs::create_directory(p);
         // Gives the folder content of its own, so a test can tell whether it was left alone. A
         // folder that is not empty also cannot be removed or replaced by a plain rename.
         PrefsTestFolder::Write(p / "keep.txt", "mine");
     },
     fs::file_type::directory},
    {"Pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo,
     "wasm has no named pipes"},
    {"LinkToFolder",
     [](const fs::path& p) {
         // The target lies beside the link, under a name that extends the store's own.
         fs::create_directory(p.string() + "-target");
         fs::create_directory_symlink(p.string() + "-target", p);
     },
     fs::file_type::symlink},
    {"LinkToAStore",
     [](const fs::path& p) {
         // A store of someone else's, good enough to load: it must not be read through the link.
         fs::path other = p.string() + "-other";
         PlayerPrefs::Open(other);
         PlayerPrefs::SetInt("Coins", 777);
         // Closing writes the file and releases the shared store before the test opens it on the
         // link.
         PlayerPrefs::Close();
         fs::create_symlink(other, p);
     },
     fs::file_type::symlink},
};

class OddPrefsEntryTest : public PlayerPrefsTest, public ::testing::WithParamInterface<OddEntryCase> {
  protected:
    void SetUp() override {
        PlayerPrefsTest::SetUp();
        if (GetParam().notInWasm) SKIP_IN_WASM(GetParam().notInWasm);
    }
};

TEST_P(OddPrefsEntryTest, RefusedItIsLeftAsItIsAndNothingIsWritten) {
    GetParam().make(file);
    // In this mode Open reports failure instead of moving the entry out of the way.
    EXPECT_FALSE(PlayerPrefs::Open(file, PlayerPrefs::OddEntry::Refuse));
    PlayerPrefs::SetInt("Coins", 5);  // the game could still run on memory alone
    // Close normally flushes. After a refusal it must not write to the entry or leave a temporary
    // beside it.
    PlayerPrefs::Close();
    // The type is read without following links, so a link that had been replaced by its target's
    // kind would be noticed.
    EXPECT_EQ(fs::symlink_status(file).type(), GetParam().type);
    EXPECT_TRUE(folder.FilesContaining(".corrupt-").empty());
    EXPECT_TRUE(folder.FilesContaining(".tmp").empty());
    if (GetParam().type == fs::file_type::directory) {
        EXPECT_EQ(PrefsTestFolder::Read(file / "keep.txt"), "mine");
    }
}

TEST_P(OddPrefsEntryTest, InTheDataFolderItIsSetAsideAndTheStoreWorks) {
    GetParam().make(file);
    // The default mode differs from Refuse: the entry is renamed and the open succeeds.
    EXPECT_TRUE(PlayerPrefs::Open(file));
    auto aside = folder.FilesContaining(".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // For a link it is the link itself that is set aside, not what it points to.
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), GetParam().type);
    // In the LinkToAStore case the target holds Coins 777, which would show up here if the link
    // had been followed.
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins")) << "nothing is read through the entry";
    PlayerPrefs::SetInt("Coins", 5);
    Reopen();
    // The reopen has flushed, so a real file now stands where the odd entry was.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddPrefsEntryTest, ::testing::ValuesIn(kOddEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, UnreadableFileFallsBackOnTheBackup) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("Coins", 100);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Coins", 200);
    PlayerPrefs::Close();
    // The file held 200 and the backup 100. The file has to go before a folder can take its name.
    fs::remove(file);
    fs::create_directory(file);  // cannot be read as a file
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
    EXPECT_EQ(folder.FilesContaining(".corrupt-").size(), 1u);
    // Reads the file written by the recovery, with no folder in the way any more.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
}

TEST_F(PlayerPrefsTest, BrokenFileAndBrokenBackupBothKeptAndTheStoreStartsEmpty) {
    PrefsTestFolder::Write(file, "{\"ints\":");
    PrefsTestFolder::Write(Backup(), "garbage");
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    // File and backup are each moved to a name of their own, so neither is lost to the other.
    EXPECT_EQ(folder.FilesContaining(".corrupt-").size(), 2u);
    EXPECT_FALSE(fs::exists(Backup()));
    // Logged once, after both sources have failed.
    EXPECT_EQ(LoggedCount("starting with an empty store"), 1);
    PlayerPrefs::SetInt("Coins", 3);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
}

TEST_F(PlayerPrefsTest, RepeatedBreakagesNeverOverwriteAnEarlierKeptFile) {
    for (int i = 0; i < 3; ++i) {
        // The three breakages follow each other at once, so the kept names must differ even within
        // the same moment. Nothing is set in the store, so no flush or backup gets in between.
        PrefsTestFolder::Write(file, "broken " + std::to_string(i));
        PlayerPrefs::Open(file);
        PlayerPrefs::Close();
    }
    EXPECT_EQ(folder.FilesContaining(".corrupt-").size(), 3u);
}

// ---- A writer killed at random moments never loses a value it reported as flushed.

namespace {

// Sent once the child has loaded the store, so the random kill always lands in the write loop
// however slow the child is to start (a sanitizer build forks slowly).
constexpr int kReady = 0;

// The child: counts up from the stored value, flushing each step before reporting it.
[[noreturn]] void RunCounterWriter(const fs::path& file, int reportFd) {
    // Runs in the forked child and must not return into the test. It leaves through _exit, which
    // skips the exit handlers and output buffers inherited from the parent. Status 3 means a flush
    // failed and 4 that the pipe did.
    PlayerPrefs::Open(file);
    if (write(reportFd, &kReady, sizeof kReady) != static_cast<ssize_t>(sizeof kReady)) _exit(4);
    // Goes on from what the last killed writer left, so the counter grows across rounds until the
    // files are reset.
    int next = PlayerPrefs::GetInt("Counter", 0) + 1;
    for (int i = next; i < next + 1000000; ++i) {
        PlayerPrefs::SetInt("Counter", i);
        PlayerPrefs::FlushIfDirty();
        if (PlayerPrefs::IsDirty()) _exit(3);
        // Sent only after the flush succeeded. Reporting earlier would let the parent expect a
        // value that never reached the disk.
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

// The last whole value in the pipe, or -1 if the child reported nothing after being ready.
int LastReported(int fd) {
    // value is filled byte by byte, and have says how much of it has arrived. A read that gives 3
    // of 4 bytes leaves have at 3, and the next one asks for the missing byte.
    int last = -1, value = 0;
    std::size_t have = 0;
    char* bytes = reinterpret_cast<char*>(&value);
    for (;;) {
        ssize_t n = read(fd, bytes + have, sizeof value - have);
        if (n < 0 && errno == EINTR) continue;
        // Zero means that the last write end is closed, which happens when the child dies; a
        // negative result other than an interruption ends the loop as well.
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
        // Only a complete value counts, so a trailing part is dropped.
        if (have == sizeof value) last = value, have = 0;
    }
    return last;
}

}  // namespace

TEST_F(PlayerPrefsTest, KilledWriterNeverLosesAFlushedValue) {
    SKIP_IN_WASM("it kills a writer in a forked child; wasm has no processes");
    // A fixed seed gives the same sequence of delays in each run, though where the kills land
    // still depends on the machine.
    std::mt19937 rng(20241223);
    std::uniform_int_distribution<int> sleepMicros(0, 3000);
    const int rounds = 240;
    int floor = -1;  // highest value reported as flushed since the files were last reset
    int reportedRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        if (round % 30 == 0) {  // start over so the very first write is killed too
            // The name also matches the backup and any temporary, so no older value can return
            // from them. With 240 rounds this happens 8 times.
            for (auto& f : folder.FilesContaining("prefs.json")) fs::remove_all(f);
            floor = -1;
        }
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // The store is closed at this point in every round, so the child inherits no open store or
        // unsaved values.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each side closes the end it does not use.
            close(pipeFds[0]);
            RunCounterWriter(file, pipeFds[1]);
        }
        // The parent's copy of the write end must be closed too, or LastReported would wait for an
        // end of file that never comes.
        close(pipeFds[1]);
        int ready = -1;
        // Blocks until the child has opened the store. If the child died before that, the read
        // returns 0 and the round fails here.
        ASSERT_EQ(read(pipeFds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
        ASSERT_EQ(ready, kReady);
        // Every other round waits for the first completed flush before the random delay, so that
        // on a busy machine (slow fsyncs) the kills still land between later flushes, not only
        // during the first write.
        int firstFlushed = -1;
        if (round % 2 == 1) {
            ASSERT_EQ(read(pipeFds[0], &firstFlushed, sizeof firstFlushed),
                      static_cast<ssize_t>(sizeof firstFlushed));
        }
        usleep(static_cast<useconds_t>(sleepMicros(rng)));
        // SIGKILL cannot be caught, so the writer gets no chance to finish or tidy up.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone before its files are opened, and collects it so
        // that no zombie stays behind.
        waitpid(child, &status, 0);
        // In odd rounds the first value has already been taken from the pipe. If no other
        // followed, LastReported gives -1 and the first one still counts.
        int last = std::max(firstFlushed, LastReported(pipeFds[0]));
        close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        reportedRounds += last >= 0;
        // Carried over between rounds, so a value reported in an earlier round must not be lost
        // later either.
        floor = std::max(floor, last);

        logged.clear();
        PlayerPrefs::Open(file);
        // A kill may leave a temporary, but the store itself must load without a warning or a fall
        // back on the backup.
        ASSERT_TRUE(logged.empty()) << "round " << round << ": " << logged.front();
        // The file may be ahead of the reports: if the child is killed after flushing 8 but before
        // sending it, the parent knows of 7 and reads 8. With nothing reported since a reset,
        // floor is -1 and a missing file passes.
        ASSERT_GE(PlayerPrefs::GetInt("Counter", -1), floor) << "round " << round;
        PlayerPrefs::Close();
    }
    EXPECT_GT(reportedRounds, rounds / 4) << "the writer was hardly ever given time to flush";
}
