// The player is told, in the game, when his progress cannot be saved.

#include "menus/SaveTroubleNotice.h"
#include "platform/core/Time.h"
#include "platform/input/TestDriver.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace fs = std::filesystem;

class SaveTroubleNoticeTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        SaveTroubleNotice::Install();
    }
    void TearDown() override {
        // Dropped before the base fixture goes down, so a callback set by this test cannot be
        // called in a later one.
        PlayerPrefs::OnSaveTrouble(nullptr);
        GameFixture::TearDown();
    }
    static void ChangeAndSave() {
        // Adding one makes the value new at each call, so every Save has a real change to write.
        PlayerPrefs::SetInt("SaveTroubleProbe", PlayerPrefs::GetInt("SaveTroubleProbe") + 1);
        PlayerPrefs::Save();
    }
};

TEST_F(SaveTroubleNoticeTest, AFailedSaveIsShownOnceAcrossScenesAndThenGoes) {
    Enter("ModeSelection");
    ChangeAndSave();
    EXPECT_FALSE(Shown("SaveTroubleCanvas")) << "saving works: nothing to say";

    // A folder now sits where the temporary file would go, so opening that path for writing fails
    // while the store file itself stays as it was.
    fs::create_directory(AtomicFile::TempPath(store));  // the disk refuses the store's writes
    ChangeAndSave();
    GameObject* text = GameObject::Find("SaveTroubleText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<Text>()->text, SaveTroubleNotice::kText);

    Enter("ModeSelection");  // a scene change does not cut the notice short
    EXPECT_TRUE(Shown("SaveTroubleCanvas"));
    TestDriver::RunFrames(static_cast<int>(SaveTroubleNotice::kShownSeconds * Time::kFramesPerSecond) + 2);
    EXPECT_FALSE(Shown("SaveTroubleCanvas"));

    // The folder still blocks the path, so this save fails as well; the change then stays pending,
    // which IsDirty confirms below.
    ChangeAndSave();
    TestDriver::RunFrames(1);
    EXPECT_FALSE(Shown("SaveTroubleCanvas")) << "told once, not at every retry";
    EXPECT_TRUE(PlayerPrefs::IsDirty());
}
