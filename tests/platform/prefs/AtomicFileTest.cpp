/*
 * Checks that a file is replaced as a whole or not at all, and that a copy of it can be kept
 * beside it. A write goes through a temporary at a fixed name next to the target, so the tests put
 * a folder or a link at that name to make the write fail or go astray. Afterwards they look at the
 * target, the copy and any side files left in the folder.
 */
#include <gtest/gtest.h>

#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefsTestFolder.h"

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    PrefsTestFolder folder;
    // Built from the folder's path, so it has to be declared after the folder.
    fs::path file = folder.path() / "data.json";
    std::string error;
};

TEST_F(AtomicFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    // The old content is much longer than the new, so a write over it in place that did not cut
    // the file would leave a tail of x behind.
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
    // The copy is made under a side name containing .new, and none may remain once the copy is in
    // place.
    EXPECT_TRUE(folder.FilesContaining(".new").empty());
}

TEST_F(AtomicFileTest, KeepingTheSameCopyTwiceLeavesNoSideFile) {
    // What a flush does when the write after the first copy failed: the copy is still current.
    fs::path copy = folder.path() / "data.json.bak";
    PrefsTestFolder::Write(file, "first");
    ASSERT_TRUE(AtomicFile::KeepCopy(file, copy, error)) << error;
    ASSERT_TRUE(AtomicFile::KeepCopy(file, copy, error)) << error;
    EXPECT_EQ(PrefsTestFolder::Read(copy), "first");
    EXPECT_TRUE(folder.FilesContaining(".new").empty());
}

TEST_F(AtomicFileTest, KeepCopyOfAMissingFileFailsAndKeepsTheOldCopy) {
    fs::path copy = folder.path() / "data.json.bak";
    PrefsTestFolder::Write(copy, "older copy");
    // Nothing has been written at the path, so there is no source to copy. The older copy must not
    // be given up for it.
    EXPECT_FALSE(AtomicFile::KeepCopy(file, copy, error));
    EXPECT_EQ(PrefsTestFolder::Read(copy), "older copy");
}

TEST_F(AtomicFileTest, ReadTellsMissingTooLargeAndUnreadableApart) {
    using S = AtomicFile::ReadStatus;
    EXPECT_EQ(AtomicFile::Read(file, 10).status, S::Missing);
    // The limit is inclusive: these ten bytes are Ok with a limit of 10 and TooLarge with 9.
    PrefsTestFolder::Write(file, "0123456789");
    AtomicFile::ReadResult ok = AtomicFile::Read(file, 10);
    EXPECT_EQ(ok.status, S::Ok);
    EXPECT_EQ(ok.bytes, "0123456789");
    EXPECT_EQ(AtomicFile::Read(file, 9).status, S::TooLarge);
    // A folder exists at this path but has no bytes to read, so it is told apart from Missing.
    EXPECT_EQ(AtomicFile::Read(folder.path(), 1000).status, S::Unreadable);
}

// A link planted at the temporary name, by a stale run or by someone else: the write must
// replace the link and never write through it.
struct PlantedLinkCase {
    const char* name;
    // When false the link dangles, and a write through it would create the target.
    bool targetExists;
};

class PlantedTemporaryLinkTest : public AtomicFileTest,
                                 public ::testing::WithParamInterface<PlantedLinkCase> {};

TEST_P(PlantedTemporaryLinkTest, WriteNeverFollowsIt) {
    fs::path target = folder.path() / "elsewhere.txt";
    if (GetParam().targetExists) PrefsTestFolder::Write(target, "not yours");
    fs::create_symlink(target, AtomicFile::TempPath(file));
    ASSERT_TRUE(AtomicFile::Write(file, "store", error)) << error;
    EXPECT_EQ(PrefsTestFolder::Read(file), "store");
    // symlink_status looks at the entry itself. Plain is_regular_file on the path would follow a
    // link and accept it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    if (GetParam().targetExists)
        EXPECT_EQ(PrefsTestFolder::Read(target), "not yours");
    else
        EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    // An exists call on the path alone would follow a dangling link and report nothing there, so
    // the entry itself is asked about.
    EXPECT_FALSE(fs::exists(fs::symlink_status(AtomicFile::TempPath(file))));
}

// The generator turns each case's name into the test's suffix, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PlantedTemporaryLinkTest,
                         ::testing::Values(PlantedLinkCase{"ToAFile", true},
                                           PlantedLinkCase{"Dangling", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, ReadDoesNotFollowALinkAtThePath) {
    fs::path target = folder.path() / "elsewhere.txt";
    PrefsTestFolder::Write(target, "not yours");
    fs::create_symlink(target, file);
    AtomicFile::ReadResult r = AtomicFile::Read(file, 1000);
    // A link counts as Unreadable even though its target is a good file, and none of the target's
    // bytes are handed back.
    EXPECT_EQ(r.status, AtomicFile::ReadStatus::Unreadable);
    EXPECT_TRUE(r.bytes.empty());
}
