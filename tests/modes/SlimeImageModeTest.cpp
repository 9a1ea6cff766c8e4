// The photo slime played as a player would: pick, poke, snap, save, play again; and files that are
// not pictures picked on purpose.

#include <regex>

#include "modes/PhotoChooser.h"
#include "modes/PhotoModeFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/ScreenBoxes.h"
#include "support/WasmSkip.h"

namespace fs = std::filesystem;

// Plays the photo scene from picking a file to leaving, and checks the slime's texture, the drawn
// pixels, the album folder, the coins and the log. Most tests write a picture into their own
// folder, enter the scene past its ad break and pick the file through a button. Some then take a
// shot, which brings up the result panel. Saves finish in the background, so the album is listed
// only after DeviceGallery::FinishPendingSaves. The last test runs the game program itself and
// judges it by its exit status and screenshot.
class SlimeImageModeTest : public PhotoModeFixture {};

// Asks for a lead over the other channels rather than an exact colour, so shading on the slime
// does not matter: 0.9 against 0.1 passes, a pale 0.9 against 0.7 does not.
static bool Reddish(Color c) {
    return c.r > c.b + 0.25f && c.r > c.g + 0.25f;
}
static bool Bluish(Color c) {
    return c.b > c.r + 0.25f && c.b > c.g + 0.1f;
}

TEST_F(SlimeImageModeTest, APickedPictureCoversTheSlimeWithoutStretching) {
    EnterPhotoMode();
    ASSERT_TRUE(Shown("SelectPopup"));
    // A square of 600 cut to 54 : 94 keeps its full height and about 345 columns, losing some 128
    // on each side, so the border between red and blue stays in the middle.
    PickThroughTheScene(Picture("beach.png", {0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.2f, 0.9f, 1}, 600, 600));
    EXPECT_FALSE(Shown("SelectPopup"));
    ASSERT_NE(Mode().GalleryTexture, nullptr);
    auto onSlime = SlimeTexture();
    ASSERT_EQ(onSlime->name, "beach");
    // A square picture cut to the body's 54 : 94 shape, its middle kept.
    EXPECT_NEAR(static_cast<float>(onSlime->width()) / onSlime->height(), 54.f / 94.f, 0.01f);
    // An unchanged height shows that the picture was cut and not scaled.
    EXPECT_EQ(onSlime->height(), 600);
    auto frame = DrawOneFrame();
    ASSERT_NE(frame, nullptr);
    // The two columns lie 255 pixels either side of x = 375, and the three rows spread over the
    // body, so a shifted, mirrored or partly covered picture fails.
    for (int y : {200, 700, 1100}) {
        EXPECT_TRUE(Reddish(frame->GetPixel(120, y))) << "left at " << y;
        EXPECT_TRUE(Bluish(frame->GetPixel(630, y))) << "right at " << y;
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(SlimeImageModeTest, ACancelledPickLeavesTheSlimeAsItWas) {
    Picture("cat.png", {1, 1, 0, 1}, {1, 0, 1, 1});
    // Gives the chooser a thumbnail to offer, so that cancelling turns down a real picture.
    fs::copy_file(dir / "cat.png", GalleryPaths::PicturesFolder() / "cat.png");
    EnterPhotoMode();
    auto before = SlimeTexture();
    // Taps directly instead of calling PickThroughTheScene, which would script an answer and keep
    // the chooser from opening.
    ASSERT_TRUE(TestDriver::TapObject("ChoosePhotoButton"));  // no --photo: the game's chooser opens
    TestDriver::RunFrames(5);
    ASSERT_TRUE(Shown("PhotoChooser"));
    EXPECT_TRUE(Shown("Thumbnail0"));
    ASSERT_TRUE(TestDriver::TapObject("CancelButton"));
    TestDriver::RunFrames(5);
    EXPECT_FALSE(Shown("PhotoChooser"));
    // Compares the shared pointers, so even an identical picture loaded afresh would fail.
    EXPECT_EQ(SlimeTexture(), before);
    EXPECT_EQ(Mode().GalleryTexture, nullptr);
    EXPECT_FALSE(Shown("ImagePointing"));
}

TEST_F(SlimeImageModeTest, TheGameChooserPicksAPictureOfThePicturesFolder) {
    Picture("dog.png", {0.9f, 0.1f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, 1});
    fs::copy_file(dir / "dog.png", GalleryPaths::PicturesFolder() / "dog.png");
    EnterPhotoMode();
    ASSERT_TRUE(TestDriver::TapObject("ChoosePhotoButton"));
    TestDriver::RunFrames(5);  // the thumbnail loads
    ASSERT_TRUE(TestDriver::TapObject("Thumbnail0"));
    TestDriver::RunFrames(5);
    EXPECT_FALSE(Shown("PhotoChooser"));
    // The texture carries the file's name without its extension, which is enough to tell which
    // picture was picked.
    EXPECT_EQ(SlimeTexture()->name, "dog");
    EXPECT_TRUE(Shown("ImagePointing"));
}

// Files that are not whole pictures, picked on purpose: refused, logged once, and the game plays on.
struct BadPick {
    const char* name;
    // Builds the bad file from a good PNG and a good JPG made by the test. It is a plain function
    // pointer, so the lambdas given here cannot capture anything.
    std::string (*bytes)(const std::string& png, const std::string& jpg);
};

class BadPickTest : public SlimeImageModeTest, public ::testing::WithParamInterface<BadPick> {};

TEST_P(BadPickTest, IsRefusedLoggedOnceAndSurvived) {
    std::string png = Read(Picture("ok.png", {1, 0, 0, 1}, {0, 0, 1, 1}, 40, 40));
    std::string jpg = Read(Picture("ok.jpg", {1, 0, 0, 1}, {0, 0, 1, 1}, 40, 40));
    fs::path bad = Bytes(GetParam().name, GetParam().bytes(png, jpg));
    EnterPhotoMode();
    auto before = SlimeTexture();
    PickThroughTheScene(bad);
    EXPECT_EQ(SlimeTexture(), before);
    EXPECT_EQ(Mode().GalleryTexture, nullptr);
    EXPECT_EQ(LoggedCount("Couldn't load texture from " + bad.string()), 1);
    // Together with the count above, this rules out both a repeated message and any other one.
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(ActiveScene(), "SlimeImageMode");
    // The pop-up is gone even after a refused file, so the second pick goes through the change
    // button.
    PickThroughTheScene(dir / "ok.png", "ChangePhotoButton");  // and a good one still works
    EXPECT_EQ(SlimeTexture()->name, "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPickTest,
    ::testing::Values(
        BadPick{"broken.png",
                [](const std::string& png, const std::string&) { return png.substr(0, 40) + "????"; }},
        BadPick{"empty.jpg", [](const std::string&, const std::string&) { return std::string(); }},
        BadPick{"cut.jpg",
                [](const std::string&, const std::string& jpg) { return jpg.substr(0, jpg.size() / 2); }},
        BadPick{"huge.png",
                [](const std::string& png, const std::string&) {
                    std::string huge = png;
                    // A PNG keeps its width and height as big-endian numbers at bytes 16 and 20,
                    // so both become 60000 while the file stays tiny. The explicit length of 4
                    // matters: the literal starts with zero bytes, and without it the string would
                    // be empty.
                    for (int at : {16, 20}) huge.replace(at, 4, std::string("\x00\x00\xEA\x60", 4));
                    return huge;
                }},
        BadPick{"notes.png",
                [](const std::string&, const std::string&) { return std::string("glue, water, glitter"); }}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Cuts at the dot, which a test name may not contain: broken.png becomes broken.
        return n.substr(0, n.find('.'));
    });

TEST_F(SlimeImageModeTest, SnapSavesAPngNamedByTimeAndSavePaysOnceWithAJpg) {
    EnterPhotoMode();
    PickThroughTheScene(Picture("me.png", {0.9f, 0.5f, 0.7f, 1}, {0.5f, 0.9f, 0.7f, 1}));
    ASSERT_TRUE(TestDriver::TapObject("OkButton"));
    ASSERT_TRUE(TestDriver::TapObject("SnapButton"));
    TestDriver::RunFrames(5);
    // Waits for the writer, since listing the folder sooner could miss the file or find it
    // incomplete.
    DeviceGallery::FinishPendingSaves();
    auto pngs = AlbumFiles(".png");
    ASSERT_EQ(pngs.size(), 1u);
    EXPECT_TRUE(std::regex_match(pngs[0], std::regex(R"(PhotoSlime\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
        << pngs[0];
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::ImageName), "PhotoSlime");
    EXPECT_TRUE(Shown("ResultPanel"));
    EXPECT_FALSE(Shown("PhotoControls"));
    EXPECT_FALSE(Shown("TopBar"));
    ASSERT_NE(Mode().myGalleryImage, nullptr);
    EXPECT_EQ(Mode().myGalleryImage->width(), Screen::width);

    // Read after the snap, so the difference below belongs to Save alone.
    int coins = PlayerPrefs::GetInt(PrefKeys::Coins);
    ASSERT_TRUE(TestDriver::TapObject("SaveButton"));
    TestDriver::RunFrames(3);
    // A hidden button cannot be tapped, so the false result is what shows that a second payment is
    // out of reach.
    EXPECT_FALSE(TestDriver::TapObject("SaveButton"));  // it hid itself: one payment
    TestDriver::RunFrames(120);
    DeviceGallery::FinishPendingSaves();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), coins + 100);
    EXPECT_EQ(AlbumFiles(".jpg").size(), 1u);
    EXPECT_TRUE(Shown("SaveImageText"));
    EXPECT_TRUE(Shown("PlayAgainButton"));
    EXPECT_TRUE(Shown("MainMenuButton"));
}

// The cream face of a pop-up's panel art: its rim is 34 of 640 wide at the sides, 34 and 46 of 760
// at the top and the bottom.
static Rect PanelFace(const std::string& popup) {
    const Rect outer = ScreenBoxes::Of(GameObject::Find(popup)->transform->Find("Panel")->gameObject);
    // Heights count from the bottom, so y moves up by the bottom rim of 46. The face is 640 - 2 x
    // 34 = 572 wide and 760 - 34 - 46 = 680 high; a panel drawn at 320 x 380 has a face of 286 x
    // 340, set in by 17 and 23.
    return {outer.x + outer.width * 34 / 640, outer.y + outer.height * 46 / 760, outer.width * 572 / 640,
            outer.height * 680 / 760};
}

TEST_F(SlimeImageModeTest, TheAlbumsArrowsStandOnItsPanelBesideThePicture) {
    EnterPhotoMode();
    ASSERT_TRUE(TestDriver::TapObject("SelectAlbumButton"));
    // Lets the pop-up finish coming in, because boxes measured on the way would not be its resting
    // places.
    TestDriver::RunFrames(30);
    const Rect face = PanelFace("AlbumPopup");
    const Rect picture = ScreenBoxes::Of(GameObject::Find("AlbumPicture"));
    for (const char* arrow : {"PreviousButton", "NextButton"}) {
        const Rect r = ScreenBoxes::Of(GameObject::Find(arrow));
        EXPECT_TRUE(ScreenBoxes::Inside(r, face, -0.5f)) << arrow;
        EXPECT_GE(ScreenBoxes::Gap(r, picture), 10.f) << arrow;
    }
}

// The result controls sit on the panel's cream face, clear of its rim and of each other, before
// and after Save swaps its button for Play again and Home.
TEST_F(SlimeImageModeTest, TheResultControlsSitApartOnThePanelsFace) {
    EnterPhotoMode();
    PickThroughTheScene(Picture("me.png", {1, 0, 0, 1}, {0, 1, 0, 1}));
    // Calls the shot directly, as only the panel that follows is of interest here.
    Mode().TakeAShot();
    TestDriver::RunFrames(30);
    const Rect face = PanelFace("ResultPanel");
    auto check = [&face](std::vector<const char*> names) {
        for (size_t i = 0; i < names.size(); ++i) {
            GameObject* o = GameObject::Find(names[i]);
            // Guards the measuring below against null. The assertion leaves only the lambda, not
            // the test.
            ASSERT_TRUE(o) << names[i];
            const Rect r = ScreenBoxes::Of(o);
            EXPECT_TRUE(ScreenBoxes::Inside(r, face, -0.5f)) << names[i];
            // Starting after i compares each pair once: three names give 3 pairs, five give 10.
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_GE(ScreenBoxes::Gap(r, ScreenBoxes::Of(GameObject::Find(names[j]))), 10.f)
                    << names[i] << " and " << names[j];
        }
    };
    check({"ScreenImg", "SaveButton", "ResultAlbumButton"});
    ASSERT_TRUE(TestDriver::TapObject("SaveButton"));
    TestDriver::RunFrames(30);
    // The picture and the album button are checked again because the controls that replace Save
    // could crowd them.
    check({"ScreenImg", "SaveImageText", "PlayAgainButton", "MainMenuButton", "ResultAlbumButton"});
}

TEST_F(SlimeImageModeTest, TwoSnapsInTheSameSecondKeepBothPictures) {
    EnterPhotoMode();
    PickThroughTheScene(Picture("me.png", {1, 0, 0, 1}, {0, 1, 0, 1}));
    Mode().TakeAShot();
    TestDriver::RunFrames(4);
    // A file name carries the time only to the second, so shots four frames apart can want the
    // same name; two files in the album show that neither replaced the other.
    Mode().TakeAShot();
    TestDriver::RunFrames(4);
    DeviceGallery::FinishPendingSaves();
    auto pngs = AlbumFiles(".png");
    ASSERT_EQ(pngs.size(), 2u);
    EXPECT_NE(pngs[0], pngs[1]);
}

TEST_F(SlimeImageModeTest, PlayAgainReloadsWithThePopupAndAFreshSlime) {
    EnterPhotoMode();
    auto fresh = SlimeTexture();
    PickThroughTheScene(Picture("me.png", {1, 0, 0, 1}, {0, 1, 0, 1}));
    Mode().TakeAShot();
    TestDriver::RunFrames(4);
    ASSERT_TRUE(TestDriver::TapObject("SaveButton"));
    TestDriver::RunFrames(2);
    ASSERT_TRUE(TestDriver::TapObject("PlayAgainButton"));
    TestDriver::RunFrames(1);
    EXPECT_TRUE(Shown("FadeImage"));
    // Eleven seconds of frames outlast the loading screen, and the two frames further down let the
    // reloaded scene settle.
    TestDriver::RunFrames(11 * 60);
    ASSERT_EQ(ActiveScene(), "SlimeImageMode");
    TestDriver::RunFrames(2);
    EXPECT_TRUE(Shown("SelectPopup"));
    EXPECT_EQ(Mode().GalleryTexture, nullptr);
    // Compares names and not pointers, as the reload may have made the texture anew.
    EXPECT_EQ(SlimeTexture()->name, fresh->name);
    EXPECT_FALSE(Shown("ResultPanel"));
}

TEST_F(SlimeImageModeTest, HomeAndTheCrossLeaveForTheHub) {
    // Each round enters the scene again, since the one before it ended in the hub.
    for (const char* button : {"HomeButton", "CrossButton"}) {
        SCOPED_TRACE(button);
        EnterPhotoMode();
        PickThroughTheScene(Picture("me.png", {1, 0, 0, 1}, {0, 1, 0, 1}));
        // The cross is tried from the result panel, so a shot has to come first; the home button
        // is tried while still playing.
        if (std::string(button) == "CrossButton") {
            Mode().TakeAShot();
            TestDriver::RunFrames(4);
        }
        ASSERT_TRUE(TestDriver::TapObject(button));
        TestDriver::RunFrames(11 * 60);
        EXPECT_EQ(ActiveScene(), "ModeSelection");
    }
}

// `gloop --headless --scene SlimeImageMode --photo FILE`: the picture is on the slime in the last
// frame, with the player's folders pointed into the test's own.
TEST_F(SlimeImageModeTest, StartingInTheSceneWithAPhotoShowsItOnTheSlime) {
    SKIP_IN_WASM("it runs the game program with a photo; wasm has no processes");
    fs::path photo = Picture("start.png", {0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.2f, 0.9f, 1});
    fs::path shot = dir / "shot.png";
    // The dummy driver lets SDL start its audio on a machine without a sound device. The quotes
    // keep a folder name with spaces in one piece for the shell.
    std::string env = "HOME='" + dir.string() + "' XDG_DATA_HOME='" + dir.string() +
                      "/data' XDG_CONFIG_HOME='" + dir.string() + "/config' SDL_AUDIODRIVER=dummy";
    std::string cmd = "env " + env + " '" + std::string(GLOOP_BINARY) + "' --headless --prefs '" +
                      (dir / "run.json").string() + "' --ads offline --scene SlimeImageMode --photo '" +
                      photo.string() + "' --frames 300 --screenshot '" + shot.string() + "' > /dev/null 2>&1";
    // The call blocks until the program ends, so the screenshot is complete when it is loaded. The
    // program's output is thrown away, which leaves the exit status as the only sign of a failed
    // run.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto frame = Texture::Load(shot);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Reddish(frame->GetPixel(120, 900)));
    EXPECT_TRUE(Bluish(frame->GetPixel(630, 900)));
}
