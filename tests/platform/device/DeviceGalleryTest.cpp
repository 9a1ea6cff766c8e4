// Saving pictures into an album: what lands on disk, under which name, and what a failure says.

#include <unistd.h>

#include <fstream>
#include <set>

#include "platform/device/DeviceGallery.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/ReadOnlyFolder.h"

namespace fs = std::filesystem;

// Gives each test a temporary folder with its own preferences and pictures folder, so that saves
// touch neither the user's gallery nor the user's settings.
class DeviceGalleryTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test programs running side by side apart. The folder is emptied
        // first in case an earlier process with the same id left one behind.
        dir = fs::temp_directory_path() / ("gloop-gallery-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        PlayerPrefs::Open(dir / "prefs.json");
        GalleryPaths::SetPicturesFolder(dir / "Pictures");
        DeviceGallery::Reset();
        // Red grows with x and green with y, so no two pixels are alike and a flipped or shifted
        // picture would not compare equal.
        picture = std::make_shared<Texture>(40, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) picture->SetPixel(x, y, {x / 40.f, y / 20.f, 0.5f, 1});
        picture->opaque = true;
    }
    // The gallery and the preferences are reset and closed before the folder they use is deleted.
    // The empty path takes the pictures folder override away again.
    void TearDown() override {
        DeviceGallery::Reset();
        GalleryPaths::SetPicturesFolder({});
        PlayerPrefs::Close();
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // Reads the picture member at the time of the call, so a test can alter or replace it between
    // saves.
    std::shared_ptr<GallerySave> SaveAndWait(const std::string& album, const std::string& name) {
        auto save = DeviceGallery::SaveImageToGallery(*picture, album, name);
        save->Wait();
        return save;
    }
    fs::path dir;
    std::shared_ptr<Texture> picture;
};

TEST_F(DeviceGalleryTest, PngLandsWholeInANewAlbumAndItsPathIsRemembered) {
    auto save = SaveAndWait("Gloop", "Slime2024-03-05_14-07-09.png");
    ASSERT_TRUE(save->Succeeded()) << save->Error();
    fs::path expected = dir / "Pictures" / "Gloop" / "Slime2024-03-05_14-07-09.png";
    EXPECT_EQ(save->StoredPath(), expected);
    // PNG is lossless, so the pixels must match exactly.
    EXPECT_EQ(Texture::Load(expected)->pixels(), picture->pixels());
    EXPECT_EQ(PlayerPrefs::GetString("OldPath"), expected.string());
    EXPECT_EQ(DeviceGallery::LastSavedPath(), expected);
    // Counts the entries of the album: only the picture itself may be there.
    EXPECT_EQ(std::distance(fs::directory_iterator(expected.parent_path()), fs::directory_iterator()), 1)
        << "no temporary file is left beside the picture";
}

TEST_F(DeviceGalleryTest, CaptureAndSaveWritesAJpgUnderTheGivenName) {
    auto save = DeviceGallery::SaveTextureToGallery(*picture, "Gloop", "Slime2024-03-05_14-07-09",
                                                    PictureFormat::Jpg);
    save->Wait();
    ASSERT_TRUE(save->Succeeded()) << save->Error();
    // The name was given without an extension; the format adds ".jpg".
    EXPECT_EQ(save->StoredPath().filename(), "Slime2024-03-05_14-07-09.jpg");
    auto back = Texture::Load(save->StoredPath());
    ASSERT_NE(back, nullptr);
    // JPG is lossy, so the colour only has to be near. Red at x = 30 is 30 / 40 = 0.75, and 0.70
    // to 0.80 is accepted.
    EXPECT_NEAR(back->GetPixel(30, 10).r, picture->GetPixel(30, 10).r, 0.05f);
}

TEST_F(DeviceGalleryTest, SavesOfOneNameInOneSecondKeepEveryPicture) {
    std::vector<std::shared_ptr<GallerySave>> saves;
    // All three saves are started before any is waited for, so a later one may look for a free
    // name while an earlier one is still under way.
    for (int i = 0; i < 3; ++i)
        saves.push_back(DeviceGallery::SaveImageToGallery(*picture, "Gloop", "Slime.png"));
    DeviceGallery::FinishPendingSaves();
    // A set, so which save got which name does not matter; two saves sharing a name would leave
    // fewer than three entries.
    std::set<std::string> names;
    for (auto& s : saves) {
        // No save was waited for singly, so this shows that FinishPendingSaves covers all of them.
        ASSERT_TRUE(s->Finished());
        ASSERT_TRUE(s->Succeeded()) << s->Error();
        names.insert(s->StoredPath().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Slime.png", "Slime-2.png", "Slime-3.png"}));
}

TEST_F(DeviceGalleryTest, HostileNamesStayInsideTheAlbumFolder) {
    // The pairs try to climb with "..", to name an absolute path, and to use slashes, backslashes
    // and a line break.
    for (auto [album, name] : {std::pair{"../../outside", "../../../escape.png"},
                               {"..", "/tmp/x.png"},
                               {"a/b", "\n..\\..\\c.png"}}) {
        auto save = SaveAndWait(album, name);
        ASSERT_TRUE(save->Succeeded()) << save->Error();
        fs::path parent = save->StoredPath().parent_path();
        // The file's folder must lie directly in Pictures, so the album came down to one path
        // component and the name added no folders of its own.
        EXPECT_EQ(parent.parent_path(), dir / "Pictures") << save->StoredPath();
    }
    EXPECT_FALSE(fs::exists(dir / "outside"));
    EXPECT_FALSE(fs::exists(dir / "escape.png"));
}

TEST_F(DeviceGalleryTest, ReadOnlyAlbumReportsWhyAndLosesNothing) {
    auto first = SaveAndWait("Gloop", "Slime.png");
    ASSERT_TRUE(first->Succeeded());
    auto before = Texture::Load(first->StoredPath())->pixels();
    ReadOnlyFolder locked(dir / "Pictures" / "Gloop");
    // Permission bits do not stop every process, root for one, and then the failure cannot be
    // provoked.
    if (!locked.Holds()) GTEST_SKIP() << "this machine writes into read-only folders";
    // Changes one pixel, so that an overwritten first picture would differ from the pixels kept in
    // before.
    picture->SetPixel(0, 0, {1, 0, 0, 1});
    auto second = SaveAndWait("Gloop", "Slime.png");
    EXPECT_FALSE(second->Succeeded());
    EXPECT_EQ(second->Error(), "the pictures folder is read-only");
    EXPECT_TRUE(second->StoredPath().empty());
    EXPECT_EQ(Texture::Load(first->StoredPath())->pixels(), before);
    // The failed save must leave the remembered path at the last picture that was really stored.
    EXPECT_EQ(PlayerPrefs::GetString("OldPath"), first->StoredPath().string());
}

TEST_F(DeviceGalleryTest, UnusableFolderOrPictureFailsWithAReason) {
    // An ordinary file stands where the pictures folder should be, so no album can be made beneath
    // it.
    std::ofstream(dir / "Pictures.file") << "not a folder";
    GalleryPaths::SetPicturesFolder(dir / "Pictures.file");
    auto notAFolder = SaveAndWait("Gloop", "a.png");
    EXPECT_FALSE(notAFolder->Succeeded());
    EXPECT_FALSE(notAFolder->Error().empty());
    // The folder is made usable again, so the next failure can come only from the 0 by 0 picture.
    GalleryPaths::SetPicturesFolder(dir / "Pictures");
    picture = std::make_shared<Texture>(0, 0);
    auto empty = SaveAndWait("Gloop", "a.png");
    EXPECT_EQ(empty->Error(), "the picture could not be encoded");
}

TEST_F(DeviceGalleryTest, TheCallerMayDropItsPictureAtOnce) {
    auto save = DeviceGallery::SaveImageToGallery(*picture, "Gloop", "a.png");
    auto expected = picture->pixels();
    // Drops the fixture's reference while the save may still be running; the save must not depend
    // on the caller's texture. The expected pixels were copied just before.
    picture.reset();
    save->Wait();
    ASSERT_TRUE(save->Succeeded());
    EXPECT_EQ(Texture::Load(save->StoredPath())->pixels(), expected);
}
