// The hub's Gallery page: the album's pictures, the painter's and the photo mode's together, the
// newest first whatever their prefix and whichever run saved them; the empty state before any.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modes/AlbumImages.h"
#include "modes/PhotoModeFixture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "shop/GalleryPage.h"

namespace fs = std::filesystem;

namespace {

class GalleryPageTest : public PhotoModeFixture {
  protected:
    // A picture in the game's album, its left half `mark` so its tile can be told apart.
    fs::path Saved(const std::string& name, Color mark) {
        fs::create_directories(GalleryPaths::AlbumFolder(GalleryPage::kAlbum));
        return TestFiles::WriteHalves(GalleryPaths::AlbumFolder(GalleryPage::kAlbum) / name, 60, 100, mark,
                                      mark);
    }
    void OpenGallery() {
        Enter("ModeSelection");
        TestDriver::RunFrames(3);
        ASSERT_TRUE(TestDriver::TapObject("TabArt"));
        TestDriver::RunFrames(60);
    }
    static AlbumImages& Album() {
        return GameObject::Find("GalleryTiles")->GetComponentChecked<AlbumImages>();
    }
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const std::string& file : Album().files) names.push_back(fs::path(file).filename().string());
        return names;
    }
    // The mark of the picture each tile shows, in tile order.
    static std::vector<Color> TileMarks() {
        std::vector<Color> marks;
        for (Transform* tile : Album().Parent->transform->children()) {
            const auto& sprite = tile->gameObject->GetComponentChecked<Image>().sprite;
            marks.push_back(sprite ? sprite->texture->GetPixel(0, 0) : Color::clear());
        }
        return marks;
    }
};

constexpr Color kOldest{1, 0, 0, 1}, kMiddle{0, 1, 0, 1}, kNewest{0, 0, 1, 1};

}  // namespace

TEST_F(GalleryPageTest, ListsTheAlbumsPicturesNewestFirstAcrossBothModesAndRuns) {
    Saved("Slime2025-03-01_09-00-00.png", kOldest);       // painted
    Saved("PhotoSlime2025-03-02_09-00-00.png", kMiddle);  // from a photo
    Saved("Slime2025-03-03_08-00-00.png", kNewest);       // painted last
    Saved("PhotoSlime2025-03-02_09-00-00.jpg", kNewest);  // the photo's JPG copy is no tile
    Restart();                                            // saved in an earlier run
    OpenGallery();
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"Slime2025-03-03_08-00-00.png", "PhotoSlime2025-03-02_09-00-00.png",
                                        "Slime2025-03-01_09-00-00.png"}));
    EXPECT_EQ(TileMarks(), (std::vector<Color>{kNewest, kMiddle, kOldest}));
    EXPECT_FALSE(Shown("GalleryEmpty"));
}

TEST_F(GalleryPageTest, ShowsTheNewestFewWhenTheAlbumHoldsMore) {
    for (int minute = 10; minute < 22; ++minute)
        Saved("Slime2025-03-01_09-" + std::to_string(minute) + "-00.png", {minute / 30.f, 0, 0, 1});
    OpenGallery();
    ASSERT_EQ(Album().files.size(), 8u);
    EXPECT_EQ(fs::path(Album().files.front()).filename(), "Slime2025-03-01_09-21-00.png");
    EXPECT_EQ(fs::path(Album().files.back()).filename(), "Slime2025-03-01_09-14-00.png");
}

TEST_F(GalleryPageTest, WithoutPicturesShowsTheEmptyState) {
    OpenGallery();
    EXPECT_TRUE(Shown("GalleryEmpty"));
    EXPECT_TRUE(Album().files.empty());
    EXPECT_EQ(Album().Parent->transform->childCount(), 0);
}

TEST_F(GalleryPageTest, ATapOnATileShowsThatPictureBigAndTheArrowsGoThroughTheRest) {
    Saved("Slime2025-03-01_09-00-00.png", kOldest);
    Saved("PhotoSlime2025-03-02_09-00-00.png", kMiddle);
    Saved("Slime2025-03-03_08-00-00.png", kNewest);
    OpenGallery();
    ASSERT_FALSE(Shown("GalleryViewer"));
    Transform* second = Album().Parent->transform->GetChild(1);
    Vector2 at;
    ASSERT_TRUE(TestDriver::ScreenPositionOf(second->gameObject, at));
    TestDriver::Tap(at);
    TestDriver::RunFrames(3);
    ASSERT_TRUE(Shown("GalleryViewer"));
    auto big = [] {
        return GameObject::Find("GalleryPicture")
            ->GetComponentChecked<Image>()
            .sprite->texture->GetPixel(0, 0);
    };
    EXPECT_EQ(big(), kMiddle);
    ASSERT_TRUE(TestDriver::TapObject("GalleryNext"));
    EXPECT_EQ(big(), kOldest);
    ASSERT_TRUE(TestDriver::TapObject("GalleryNext"));  // round to the newest
    EXPECT_EQ(big(), kNewest);
    ASSERT_TRUE(TestDriver::TapObject("GalleryViewerClose"));
    EXPECT_FALSE(Shown("GalleryViewer"));
}
