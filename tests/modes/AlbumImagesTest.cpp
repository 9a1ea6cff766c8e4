// The album view: where it finds the saved pictures, in both of its modes, across a restart; its
// wrapping; and a folder full of pictures, some of them broken.

#include "modes/AlbumImages.h"
#include "modes/Permissions.h"
#include "modes/PhotoModeFixture.h"
#include "modes/TakeScreenshot.h"
#include "platform/device/RuntimePermissions.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"

namespace fs = std::filesystem;

class AlbumImagesTest : public PhotoModeFixture {
  protected:
    // Saves a solid picture into the album the way a snapshot does, and waits for the file.
    fs::path Save(const std::string& name, Color color) {
        Texture t(30, 50);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 30; ++x) t.SetPixel(x, y, color);
        PlayerPrefs::SetString(PrefKeys::ImageName, "PhotoSlime");
        auto save = DeviceGallery::SaveImageToGallery(t, "Gloop", name);
        save->Wait();
        EXPECT_TRUE(save->Finished() && save->Succeeded()) << save->Error();
        return save->StoredPath();
    }
    // An album view on a fresh object, built switched off so that it fills when switched on.
    AlbumImages* View(bool oneByOne) {
        GameObject* root = GameObject::Create(oneByOne ? "OneByOne" : "AllAtOnce");
        root->SetActive(false);
        auto* view = root->AddComponent<AlbumImages>();
        view->isOneByOne = oneByOne;
        view->ScreenImg = UIFactory::CreateImage("Shown", nullptr, {}, {100, 100}, nullptr)->gameObject;
        GameObject* tile = UIFactory::CreateImage("Tile", nullptr, {}, {50, 50}, nullptr)->gameObject;
        tile->SetActive(false);
        view->ImgCreatePrefeb = tile;
        view->Parent = GameObject::Create("Tiles");
        return view;
    }
    static void Open(AlbumImages* view) {
        view->gameObject->SetActive(false);
        view->gameObject->SetActive(true);
        TestDriver::RunFrames(AlbumImages::kMaxPictures + 2);  // tiles load one per frame
    }
    // The colour of the picture an Image shows (its first pixel).
    static Color Showing(const Ref<GameObject>& imageObject) {
        auto& sprite = imageObject->GetComponentChecked<Image>().sprite;
        return sprite ? sprite->texture->GetPixel(0, 0) : Color::clear();
    }
    static int ShownTiles(AlbumImages* view) {
        int n = 0;
        for (Transform* t : view->Parent->transform->children())
            n += t->gameObject->activeSelf() && t->gameObject->GetComponent<Image>()->sprite != nullptr;
        return n;
    }
};

TEST_F(AlbumImagesTest, AllAtOnceShowsOnlyAfterASaveInThisRunOneAtATimeUsesTheStoredPath) {
    Save("PhotoSlime2024-05-01_10-00-00.png", {1, 0, 0, 1});
    Save("PhotoSlime2024-05-01_10-00-01.png", {0, 1, 0, 1});
    Restart();
    AlbumImages* all = View(false);
    Open(all);
    EXPECT_TRUE(all->files.empty());
    EXPECT_EQ(all->Parent->transform->childCount(), 0);

    AlbumImages* one = View(true);
    Open(one);
    ASSERT_EQ(one->files.size(), 2u);
    EXPECT_EQ(Showing(one->ScreenImg), (Color{1, 0, 0, 1}));

    Save("PhotoSlime2024-05-01_10-00-02.png", {0, 0, 1, 1});
    Open(all);
    EXPECT_EQ(all->files.size(), 3u);
    EXPECT_EQ(ShownTiles(all), 3);
}

TEST_F(AlbumImagesTest, NextAndPreviousWrapAround) {
    const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 3; ++i) Save("PhotoSlime2024-05-01_10-00-0" + std::to_string(i) + ".png", colors[i]);
    AlbumImages* one = View(true);
    Open(one);
    ASSERT_EQ(one->a, 0);
    one->previous();  // from the first to the last
    EXPECT_EQ(one->a, 2);
    EXPECT_EQ(Showing(one->ScreenImg), colors[2]);
    one->Next();  // from the last to the first
    EXPECT_EQ(one->a, 0);
    EXPECT_EQ(Showing(one->ScreenImg), colors[0]);
    one->Next();
    EXPECT_EQ(Showing(one->ScreenImg), colors[1]);
}

// The folder is the saved picture's own folder, even when a folder above it has the prefix in its
// name (cutting the path at the prefix's first occurrence would land in that folder instead).
TEST_F(AlbumImagesTest, AParentFolderNamedLikeThePrefixStillListsTheAlbum) {
    GalleryPaths::SetPicturesFolder(dir / "PhotoSlime fan pictures");
    Save("PhotoSlime2024-05-01_10-00-00.png", {1, 0, 0, 1});
    fs::path last = Save("PhotoSlime2024-05-01_10-00-01.png", {0, 1, 0, 1});
    ASSERT_EQ(PlayerPrefs::GetString(PrefKeys::OldPath), last.string());
    AlbumImages* one = View(true);
    Open(one);
    ASSERT_EQ(one->files.size(), 2u);
    EXPECT_EQ(fs::path(one->files[1]), last);
    EXPECT_EQ(one->AlbumFolder(), last.parent_path());
}

TEST_F(AlbumImagesTest, ABigFolderListsTheNewestFewAndSkipsBrokenFiles) {
    for (int i = 0; i < 30; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "PhotoSlime2024-05-01_10-00-%02d.png", i);
        Save(name, {i / 30.f, 0.5f, 0.5f, 1});
    }
    fs::path broken = GalleryPaths::AlbumFolder("Gloop") / "PhotoSlime2024-05-01_10-00-99.png";
    std::ofstream(broken) << "not a picture";
    AlbumImages* all = View(false);
    Open(all);
    ASSERT_EQ(all->files.size(), AlbumImages::kMaxPictures);
    EXPECT_EQ(fs::path(all->files.back()), broken);  // newest by name
    EXPECT_EQ(ShownTiles(all), static_cast<int>(AlbumImages::kMaxPictures) - 1);
    EXPECT_EQ(LoggedCount("Couldn't load texture from " + broken.string()), 1);
}

TEST_F(AlbumImagesTest, NoSavedPictureLeavesTheViewAsItWas) {
    AlbumImages* one = View(true);
    Open(one);
    EXPECT_TRUE(one->files.empty());
    EXPECT_EQ(one->ScreenImg->GetComponent<Image>()->sprite, nullptr);
    EXPECT_TRUE(logged.empty());
}

TEST_F(AlbumImagesTest, TheScreenshotComponentHidesItsUiSavesAndFlashes) {
    GameObject* ui = GameObject::Create("Ui");
    GameObject* blink = GameObject::Create("Blink");
    blink->SetActive(false);
    auto* shot = GameObject::Create("Shooter")->AddComponent<TakeScreenshot>();
    shot->Ui = ui;
    shot->blink = blink;
    TestDriver::RunFrames(1);
    shot->TakeAShot();
    EXPECT_FALSE(ui->activeSelf());  // hidden until the frame has been drawn and captured
    bool flashed = false;
    for (int i = 0; i < 6; ++i) {
        TestDriver::RunFrames(1);
        flashed |= blink->activeSelf();
    }
    DeviceGallery::FinishPendingSaves();
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_FALSE(blink->activeSelf());
    EXPECT_EQ(AlbumFiles(".png").size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::ImageName), "Slime");
}

TEST_F(AlbumImagesTest, PermissionsAskEachTimeTheirObjectIsEnabled) {
    GameObject* holder = GameObject::Create("Asker");
    holder->AddComponent<Permissions>();
    EXPECT_EQ(RuntimePermissions::RequestCount(), 1);
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(RuntimePermissions::RequestCount(), 2);
    EXPECT_TRUE(RuntimePermissions::IsGranted(RuntimePermissions::kWriteExternalStorage));
}

// Both modes save into one album under their own prefixes: the order is the time in the names,
// a numbered copy after its original, and a name without a time before everything.
TEST_F(AlbumImagesTest, ListsByTheTimeInTheNamesWhateverTheirPrefix) {
    const std::vector<std::string> oldestFirst = {
        "Holiday.png",
        "Slime2024-05-01_10-00-00.png",
        "PhotoSlime2024-05-01_10-00-05.png",
        "PhotoSlime2024-05-01_10-00-05-2.png",
        "Slime2024-05-01_10-00-07.png",
    };
    const fs::path folder = GalleryPaths::AlbumFolder("Gloop");
    fs::create_directories(folder);
    for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend(); ++it) std::ofstream(folder / *it) << "x";
    std::vector<std::string> listed;
    for (const std::string& file : AlbumImages::ListPictures(folder, 10))
        listed.push_back(fs::path(file).filename().string());
    EXPECT_EQ(listed, oldestFirst);
    ASSERT_EQ(AlbumImages::ListPictures(folder, 2).size(), 2u);
    EXPECT_EQ(fs::path(AlbumImages::ListPictures(folder, 2).front()).filename(), oldestFirst[3]);
}
