// The slime painter played headless: paints, the rainbow, the done pop-up, the capture into the
// gallery, Save and the ways out.

#include <gtest/gtest.h>

#include <fstream>

#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "modes/SlimePainter.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceGallery.h"
#include "platform/input/TestDriver.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneShell.h"
#include "slime/SlimeController.h"
#include "state/ColorCode.h"
#include "state/PrefKeys.h"
#include "state/SlimePalettes.h"
#include "support/GameFixture.h"
#include "support/OffscreenScreen.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScreenBoxes.h"

namespace fs = std::filesystem;

namespace {

// Plays the painter scene through taps, drags and counted frames, then checks what it leaves
// behind: component state, stored preferences and files in the album. The base fixture fixes the
// clock and calls a hook before it enters the scene, so derived fixtures can choose a screen
// first. Tests of the result go through one capture helper, which opens the done pop-up, confirms
// it and waits for the gallery; only after that can Save, and then the two ways out, be tapped.
constexpr int kFramesPerSecond = 60;
// Month, day, minute and second have one digit each, so the expected file name,
// 2024-03-05_14-07-09, also proves the padding to two digits.
const LocalDateTime kFifthOfMarch{2024, 3, 5, 14, 7, 9};

class SlimePainterTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Set before the scene is entered, so that a capture in any test is named by the fixed
        // time.
        SlimePainter::Clock = [] { return kFifthOfMarch; };
        BeforeEnter();
        Enter("SlimePainter");
        TestDriver::RunFrames(4 * kFramesPerSecond);  // past the ad break
    }
    // Runs after the base set-up and before the scene is entered, so a screen chosen here is in
    // place when the scene lays itself out.
    virtual void BeforeEnter() {}
    // Dereferences the instance unchecked, so call it only while a painter scene is loaded.
    SlimePainter& Painter() { return *SlimePainter::instance; }
    // Read from the slime controller and not from the painter, so the colour tests cover the
    // hand-over from a button to the slime.
    Color TouchColor() {
        return GameObject::Find("SlimeController")->GetComponent<SlimeController>()->m_color;
    }
    std::string PanelState() { return Painter().PaintPanel->GetComponent<Animator>()->currentState(); }
    fs::path Album() { return dir / "Pictures" / "Gloop"; }
    std::string TextOf(const Ref<GameObject>& o) { return o->GetComponent<Text>()->text; }
    // Screen pixels (origin bottom-left) of a point in reference pixels from the screen's centre.
    static Vector2 Screen(Vector2 fromCentre) { return {375 + fromCentre.x, 667 + fromCentre.y}; }
    // Goes from pixel (175, 817) to (575, 817), counted from the bottom, and so crosses column
    // 375, where the picture test samples the paint.
    void PaintStroke() { TestDriver::Drag(Screen({-200, 150}), Screen({200, 150}), 40); }
    // Leaves the scene on its result screen. The first frames let the capture happen, the gallery
    // call waits for the file to be written, and the last two let the scene show the outcome. A
    // failed ASSERT returns from this helper only, so the calling test still runs on with the
    // failure recorded.
    void CaptureThePicture() {
        ASSERT_TRUE(TestDriver::TapObject("OkButton"));
        ASSERT_TRUE(TestDriver::TapObject("DoneButton"));
        TestDriver::RunFrames(5);
        DeviceGallery::FinishPendingSaves();
        TestDriver::RunFrames(2);
    }
};

struct PaintCase {
    int index;
    Color expected;
};

class PaintColourTest : public SlimePainterTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintColourTest, APaintButtonSetsTheTouchColour) {
    // Another paint is picked first, so a case whose colour happens to be the starting one cannot
    // pass without its own tap.
    ASSERT_TRUE(TestDriver::TapObject("Paint5"));
    ASSERT_TRUE(TestDriver::TapObject("Paint" + std::to_string(GetParam().index)));
    EXPECT_EQ(TouchColor(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paints, PaintColourTest,
                         ::testing::Values(PaintCase{0, Color{1, 1, 1, 1}},
                                           PaintCase{1, ColorFromCode(SlimePalettes::kPaint[1])},
                                           PaintCase{13, ColorFromCode(SlimePalettes::kPaint[13])}));

TEST_F(SlimePainterTest, TheGlowMarksOnlyThePaintInUse) {
    ASSERT_TRUE(TestDriver::TapObject("Paint3"));
    int shown = 0;
    // Each active glow adds one to the sum. The count alone would accept a glow on the wrong
    // paint, which is why the outline of Paint3 is looked up as well.
    for (auto& o : Painter().ColorsBackgrounds) shown += o->activeSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(GameObject::Find("Paint3Outline"));
}

TEST_F(SlimePainterTest, RainbowStepsEveryOneAndAHalfSecondsAndStartsOverAfterTheSeventh) {
    // The steps run from 1 to 7; entry 0 of the table is not expected at any point, not even when
    // the round starts over.
    auto rainbow = [](int k) { return ColorFromCode(SlimePalettes::kRainbow[static_cast<size_t>(k)]); };
    // Calling the handler directly keeps the frame count exact: the first colour is due after a
    // single frame, and the later times are measured from there.
    Painter().OnRainbowColorClicked(Painter().ColorsBackgrounds.back());
    TestDriver::RunFrames(1);
    EXPECT_EQ(TouchColor(), rainbow(1));
    // This makes 89 frames since the first colour, one short of the 90 that 1.5 s take at 60
    // frames per second.
    TestDriver::RunFrames(89);
    EXPECT_EQ(TouchColor(), rainbow(1));
    TestDriver::RunFrames(1);
    EXPECT_EQ(TouchColor(), rainbow(2)) << "1.5 s after the first";
    // Moves from 90 to 630 frames after the first colour. Colour 7 comes in at 9 s (6 steps of 1.5
    // s) and is still there at exactly 10.5 s; the round starts over one frame later.
    TestDriver::RunFrames(630 - 90);
    EXPECT_EQ(TouchColor(), rainbow(7)) << "10.5 s after the first";
    TestDriver::RunFrames(1);
    EXPECT_EQ(TouchColor(), rainbow(1)) << "10.5 s and one frame after the first";
}

TEST_F(SlimePainterTest, PickingAPaintEndsTheRainbow) {
    ASSERT_TRUE(TestDriver::TapObject("RainbowButton"));
    // More than the 90 frames of one step, so the rainbow is already changing colours when the
    // paint is picked.
    TestDriver::RunFrames(100);
    ASSERT_TRUE(TestDriver::TapObject("Paint2"));
    // Twelve seconds outlast a full round of 10.5 s, so a step still waiting from the rainbow
    // would have replaced the paint by now.
    TestDriver::RunFrames(12 * kFramesPerSecond);
    EXPECT_EQ(TouchColor(), ColorFromCode(SlimePalettes::kPaint[2]));
}

TEST_F(SlimePainterTest, TheTraySlidesAwayWhileAFingerPaintsAndNoAfterOkBringsItBack) {
    // The drag ends with the finger lifted, so only the tray's return can be seen after it; its
    // way out is checked further down with a finger held on the screen.
    TestDriver::Drag(Screen({0, 100}), Screen({100, 200}), 10);
    EXPECT_FALSE(Painter().ImagePointing->activeSelf()) << "the hint goes at the first touch";
    EXPECT_EQ(PanelState(), "MoveIn_PaintPanel") << "back once the finger lifts";

    ASSERT_TRUE(TestDriver::TapObject("OkButton"));
    EXPECT_TRUE(Painter().DonePopup->activeSelf());
    EXPECT_FALSE(Painter().GetComponent<BoxCollider2D>()->enabled());
    ASSERT_TRUE(TestDriver::TapObject("NoButton"));
    // The first touch had hidden the hint; answering No shows it again, as at the start.
    EXPECT_TRUE(Painter().ImagePointing->activeSelf());
    EXPECT_FALSE(Painter().DonePopup->activeSelf());

    // Press and release are scripted separately here to look at the tray between them. The extra
    // frame after the press gives the painter time to react to the touch.
    InputSystem::Script().Press(0, Screen({0, 100}));
    TestDriver::RunScript();
    TestDriver::RunFrames(1);
    EXPECT_EQ(PanelState(), "MoveOut_PaintPanel");
    EXPECT_TRUE(Painter().OkButton->GetComponent<Animator>()->GetBool("MoveOut"));
    InputSystem::Script().Release(0);
    TestDriver::RunScript();
    EXPECT_EQ(PanelState(), "MoveIn_PaintPanel");
}

// Frames drawn for real into an offscreen screen, so the capture holds what a player would see.
class PainterPictureTest : public SlimePainterTest {
  protected:
    // Screen() takes (375, 667) as the centre, and the sample points below are pixels of a 750 by
    // 1334 picture, so this size must change together with them.
    void BeforeEnter() override { ASSERT_TRUE(screen.Open(750, 1334)); }
    OffscreenScreen screen;
};

TEST_F(PainterPictureTest, TheCaptureIsNamedByTheLocalTimeAndHoldsThePaintingWithoutTheControls) {
    ASSERT_TRUE(TestDriver::TapObject("Paint1"));
    PaintStroke();
    CaptureThePicture();
    fs::path png = Album() / "Slime2024-03-05_14-07-09.png";
    ASSERT_TRUE(fs::exists(png));
    // The name preference holds just the prefix, without the time, while the path preference holds
    // the full path of the PNG.
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::ImageName), "Slime");
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::OldPath), png.string());

    auto picture = Texture::Load(png);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width(), 750);
    // Texture rows run from the top; the stroke went along 150 px above the centre.
    Color stroke = picture->GetPixel(375, 667 - 150);
    // Bare slime cannot pass: its channels all lie above 0.8, as checked below, so no two of them
    // can differ by more than 0.2.
    EXPECT_GT(stroke.r, stroke.g + 0.2f) << "red paint where the finger went";
    // Places where controls sit on the live screen, with y counted from the top. The darkest
    // channel has to exceed 0.8, so a dark or strongly coloured control left in the capture fails.
    for (Vector2 control :
         {Vector2{375, 1334 - 170}, Vector2{658, 1334 - 410}, Vector2{70, 70}, Vector2{560, 80}}) {
        Color c = picture->GetPixel(static_cast<int>(control.x), static_cast<int>(control.y));
        EXPECT_GT(std::min({c.r, c.g, c.b}), 0.8f)
            << "only the pale slime at " << control.x << "," << control.y;
    }
    EXPECT_TRUE(Painter().ScreenImg->activeInHierarchy()) << "the result screen shows the picture";
    EXPECT_EQ(TextOf(Painter().CaptureStatusText), "Saved in your gallery");
}

TEST_F(SlimePainterTest, SavePaysOnceWritesAJpgAndOffersTheWaysOut) {
    CaptureThePicture();
    // Read after the capture, so the difference measured below comes from Save alone.
    int before = PlayerPrefs::GetInt(PrefKeys::Coins);
    ASSERT_TRUE(TestDriver::TapObject("SaveButton"));
    // The coins are there right after the tap, before the pending file save has been waited for.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), before + 100);
    EXPECT_FALSE(Painter().SaveButton->activeSelf());
    // A hidden button cannot be tapped, which is what keeps a second payment out of reach.
    EXPECT_FALSE(TestDriver::TapObject("SaveButton"));
    EXPECT_TRUE(Painter().PlayAgainButton->activeSelf());
    EXPECT_TRUE(Painter().MainMenuButton->activeSelf());
    DeviceGallery::FinishPendingSaves();
    TestDriver::RunFrames(2);
    EXPECT_TRUE(fs::exists(Album() / "Slime2024-03-05_14-07-09.jpg"));
    // Checked again because the end of the save reports back to the scene, and that must not pay a
    // second time.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), before + 100);
    EXPECT_EQ(TextOf(Painter().SaveImageText), "Saved! +100 coins");
}

TEST_F(SlimePainterTest, AReadOnlyAlbumShowsTheFailureLosesNothingAndStillPays) {
    fs::create_directories(Album());
    // Planted under the very name the fixed clock gives the capture, so a save that touched its
    // target before failing would damage this file. It has to be written before the folder is
    // locked.
    std::ofstream(Album() / "Slime2024-03-05_14-07-09.png") << "an earlier picture";
    ReadOnlyFolder locked(Album());
    // Some users, root for one, can write whatever the folder's permissions say; the failure
    // cannot be provoked there.
    if (!locked.Holds()) GTEST_SKIP() << "this machine writes into read-only folders";
    CaptureThePicture();
    EXPECT_EQ(TextOf(Painter().CaptureStatusText),
              "Could not save the picture: the pictures folder is read-only");
    int before = PlayerPrefs::GetInt(PrefKeys::Coins);
    ASSERT_TRUE(TestDriver::TapObject("SaveButton"));
    DeviceGallery::FinishPendingSaves();
    TestDriver::RunFrames(2);
    EXPECT_EQ(TextOf(Painter().SaveImageText),
              "Could not save the picture: the pictures folder is read-only");
    // The reward is for pressing Save and does not depend on the file being written.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), before + 100);
    std::ifstream earlier(Album() / "Slime2024-03-05_14-07-09.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier picture");
    // No PNG was stored, so no path may be remembered.
    EXPECT_TRUE(PlayerPrefs::GetString(PrefKeys::OldPath).empty());
    EXPECT_TRUE(TestDriver::TapObject("PlayAgainButton")) << "the game goes on";
}

struct LeaveCase {
    const char* button;
    const char* scene;
};

class PainterLeaveTest : public SlimePainterTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PainterLeaveTest, LeavesThroughTheLoadingScreen) {
    CaptureThePicture();
    ASSERT_TRUE(TestDriver::TapObject("SaveButton"));
    ASSERT_TRUE(TestDriver::TapObject(GetParam().button));
    EXPECT_TRUE(Painter().FadeImage->activeSelf());
    // The change of scene is due about ten seconds after the tap: after 540 frames the painter is
    // still active, and after 62 more, 602 in all, the target scene must be.
    TestDriver::RunFrames(9 * kFramesPerSecond);
    EXPECT_EQ(ActiveScene(), "SlimePainter");
    TestDriver::RunFrames(1 * kFramesPerSecond + 2);
    EXPECT_EQ(ActiveScene(), GetParam().scene);
    // After Play again the scene name is the same as before, so the cleared fade is what tells a
    // new painter from the old one. The instance is tested first because the hub need not have a
    // painter.
    if (SlimePainter::instance) {
        EXPECT_FALSE(Painter().FadeImage->activeSelf()) << "a fresh painter";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PainterLeaveTest,
                         ::testing::Values(LeaveCase{"MainMenuButton", "ModeSelection"},
                                           LeaveCase{"PlayAgainButton", "SlimePainter"}));

}  // namespace

namespace {

TEST_F(SlimePainterTest, TheBackKeyAnswersTheDonePopupThenLeavesForTheHub) {
    ASSERT_TRUE(TestDriver::TapObject("OkButton"));
    SceneKit::SceneShell::Current()->Back();
    EXPECT_FALSE(Painter().DonePopup->activeSelf());
    EXPECT_TRUE(Painter().ImagePointing->activeSelf()) << "as with Not yet";
    // With the pop-up gone, the same key now starts leaving; the flag tells that the hub is the
    // destination.
    SceneKit::SceneShell::Current()->Back();
    EXPECT_TRUE(Painter().FadeImage->activeSelf());
    EXPECT_TRUE(Painter().MainMenu_loading);
}

TEST_F(SlimePainterTest, TheCrossInTheTopBarLeavesForTheHubWithoutFinishing) {
    ASSERT_TRUE(TestDriver::TapObject("CrossButton"));
    EXPECT_TRUE(Painter().FadeImage->activeSelf());
    EXPECT_TRUE(Painter().MainMenu_loading);
}

TEST_F(SlimePainterTest, TappingAPaintOrTheRainbowSoundsItsTap) {
    ASSERT_TRUE(SoundController::instance);
    auto tapSound = [] {
        return SoundController::instance->GameSounds[GameSound::ItemTap]->GetComponent<AudioSource>();
    };
    for (const char* button : {"Paint4", "RainbowButton"}) {
        SCOPED_TRACE(button);
        // Silences what the previous button may have left playing, so the second one has to start
        // the sound itself.
        tapSound()->Stop();
        ASSERT_TRUE(TestDriver::TapObject(button));
        EXPECT_TRUE(tapSound()->isPlaying());
    }
}

// The painter on phones of other shapes: the tray's paints stay a fingertip wide with room between
// them, and every control is on the screen.
struct PhoneShape {
    int width, height;
};

class PainterOnPhoneTest : public SlimePainterTest, public ::testing::WithParamInterface<PhoneShape> {
  protected:
    void BeforeEnter() override { SetScreen(GetParam().width, GetParam().height); }
};

TEST_P(PainterOnPhoneTest, PaintsAreAFingertipWideApartAndOnTheScreen) {
    std::vector<GameObject*> paints;
    for (int i = 0; i < static_cast<int>(SlimePalettes::kPaint.size()); ++i)
        paints.push_back(GameObject::Find("Paint" + std::to_string(i)));
    paints.push_back(GameObject::Find("RainbowButton"));
    // Sizes are divided by this scale, so the limits of 88 and 10 are in layout units and mean the
    // same on every shape. At a scale of 0.5, for example, 88 units would be 44 pixels.
    const float scale = ScreenBoxes::Scale(paints.front());
    const Rect tray = ScreenBoxes::Of(Painter().PaintPanel.get());
    for (size_t i = 0; i < paints.size(); ++i) {
        ASSERT_TRUE(paints[i]) << i;
        const Rect r = ScreenBoxes::Of(paints[i]);
        EXPECT_GE(r.width / scale, 88.f) << paints[i]->name;
        EXPECT_TRUE(ScreenBoxes::Inside(r, tray, -0.5f)) << paints[i]->name;
        // Starting at i + 1 compares each pair once and never a paint with itself.
        for (size_t j = i + 1; j < paints.size(); ++j)
            EXPECT_GE(ScreenBoxes::Gap(r, ScreenBoxes::Of(paints[j])) / scale, 10.f)
                << paints[i]->name << " and " << paints[j]->name;
    }
    for (const char* control : {"PaintPanel", "OkButton", "SheetButton", "CrossButton", "CoinAnim"}) {
        GameObject* o = GameObject::Find(control);
        ASSERT_TRUE(o) << control;
        EXPECT_TRUE(ScreenBoxes::InsideScreen(ScreenBoxes::Of(o))) << control;
    }
}

TEST_P(PainterOnPhoneTest, TheResultFrameHugsThePictureOfTheWholeScreen) {
    CaptureThePicture();
    GameObject* picture = Painter().ScreenImg.get();
    ASSERT_TRUE(picture && picture->activeInHierarchy());
    const Rect shown = ScreenBoxes::Of(picture), frame = ScreenBoxes::Of(GameObject::Find("PhotoFrame"));
    const float scale = ScreenBoxes::Scale(picture);
    // The cast keeps the division from being done in integers, which would give 0 for these
    // upright screens. For 1080 by 2340 the expected ratio is about 0.46, against 0.56 for 750 by
    // 1334.
    EXPECT_NEAR(shown.width / shown.height, static_cast<float>(GetParam().width) / GetParam().height, 0.01f);
    // Each difference is both margins of one direction together, so the frame may be up to 4
    // layout units wider one way than the other.
    EXPECT_NEAR((frame.width - shown.width) / scale, (frame.height - shown.height) / scale, 4.f)
        << "the same margin at the sides as at the top and the bottom";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PainterOnPhoneTest,
                         ::testing::Values(PhoneShape{750, 1334}, PhoneShape{1080, 2340},
                                           PhoneShape{1080, 1920}, PhoneShape{450, 800}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence an x between the numbers, as in 750x1334.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
