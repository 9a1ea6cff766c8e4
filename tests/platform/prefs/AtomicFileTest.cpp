#include <gtest/gtest.h>

#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefsTestFolder.h"

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    PrefsTestFolder folder;
    fs::path file = folder.path() / "data.json";
    std::string error;
};

TEST_F(AtomicFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    PrefsTestFolder::Write(file, std::string(1000, 'x'));
    ASSERT_TRUE(AtomicFile::Write(file, "short", error)) << error;
    EXPECT_EQ(PrefsTestFolder::Read(file), "short");
    EXPECT_FALSE(fs::exists(AtomicFile::TempPath(file)));
}

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileIntact) {
    PrefsTestFolder::Write(file, "old");
    fs::create_directory(AtomicFile::TempPath(file));  // the temporary cannot be created
    EXPECT_FALSE(AtomicFile::Write(file, "new", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(PrefsTestFolder::Read(file), "old");
}

TEST_F(AtomicFileTest, KeptCopySurvivesLaterWritesOfTheOriginal) {
    fs::path copy = folder.path() / "data.json.bak";
    PrefsTestFolder::Write(copy, "older copy");
    PrefsTestFolder::Write(file, "first");
    ASSERT_TRUE(AtomicFile::KeepCopy(file, copy, error)) << error;
    ASSERT_TRUE(AtomicFile::Write(file, "second", error)) << error;
    EXPECT_EQ(PrefsTestFolder::Read(copy), "first");
    EXPECT_EQ(PrefsTestFolder::Read(file), "second");
    EXPECT_TRUE(folder.FilesContaining(".new").empty());
}

TEST_F(AtomicFileTest, KeepCopyOfAMissingFileFailsAndKeepsTheOldCopy) {
    fs::path copy = folder.path() / "data.json.bak";
    PrefsTestFolder::Write(copy, "older copy");
    EXPECT_FALSE(AtomicFile::KeepCopy(file, copy, error));
    EXPECT_EQ(PrefsTestFolder::Read(copy), "older copy");
}

TEST_F(AtomicFileTest, ReadTellsMissingTooLargeAndUnreadableApart) {
    using S = AtomicFile::ReadStatus;
    EXPECT_EQ(AtomicFile::Read(file, 10).status, S::Missing);
    PrefsTestFolder::Write(file, "0123456789");
    AtomicFile::ReadResult ok = AtomicFile::Read(file, 10);
    EXPECT_EQ(ok.status, S::Ok);
    EXPECT_EQ(ok.bytes, "0123456789");
    EXPECT_EQ(AtomicFile::Read(file, 9).status, S::TooLarge);
    EXPECT_EQ(AtomicFile::Read(folder.path(), 1000).status, S::Unreadable);
}
