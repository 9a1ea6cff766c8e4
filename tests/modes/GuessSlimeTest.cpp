// Guess the colour played headless: the question's draw, the stirring bar, the blend and the
// reveal, judging, the rewards and the ways out.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "modes/GuessSlime.h"
#include "modes/GuessSlimeColors.h"
#include "modes/GuessSlimeDrag.h"
#include "platform/core/Random.h"
#include "platform/input/TestDriver.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneShell.h"
#include "state/ColorCode.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

// Plays the scene frame by frame with taps and a scripted finger, then reads the result from the
// two live objects, GuessSlime for the question and verdict and GuessSlimeDrag for the bar and
// blend. The usual path is to wait out the ad break, choose a colour, stir until judged and look
// at coins, characters and buttons. The choice has to come before the stirring, since without it
// the bar stays at zero. Times are checked as frame counts at 60 a second, give or take one frame.
constexpr int kFramesPerSecond = 60;
// The slime's centre on the 750 x 1334 screen (pixels from the bottom-left).
constexpr Vector2 kSlimeOnScreen{375, 767};

class GuessSlimeTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Enter("GuessSlime");
        TestDriver::RunFrames(4 * kFramesPerSecond);  // past the ad break
    }
    // Looks the instance up on each call, since a test may reload the scene, and dereferences it
    // unchecked, so it is for use only while the scene is loaded.
    GuessSlime& Guess() { return *GuessSlime::instance; }
    float Fill() { return GuessSlimeDrag::instance->Fill(); }
    // The reveal is a swap of materials, so comparing with CircleSlime by identity is enough and
    // no pixels need reading.
    bool Revealed() {
        return Guess().CurrentSlime->GetComponent<Renderer>()->material == Guess().CircleSlime;
    }
    int Coins() { return PlayerPrefs::GetInt(PrefKeys::Coins); }
    std::string TextOf(const Ref<GameObject>& o) { return o->GetComponent<Text>()->text; }
    // Works only because the two offered colours differ; the question test below checks that
    // exactly one of them equals the secret.
    bool LeftIsTheSecret() {
        return Guess().LeftColorObj->GetComponent<Image>()->color == Guess().AlreadySelectedColor;
    }
    void Choose(bool secret) {
        // With the secret on the right, Choose(true) compares false with true and taps right,
        // while Choose(false) compares false with false and taps left.
        bool left = LeftIsTheSecret() == secret;
        ASSERT_TRUE(TestDriver::TapObject(left ? "LeftColorButton" : "RightColorButton"));
    }
    // A finger goes round and round on the slime; `onFrame` sees each frame after it ran.
    void Stir(int frames, const std::function<void(int)>& onFrame = {}) {
        // The press plays at position 0 before the loop, so the finger is already down when the
        // first move, at position 1, arrives.
        InputSystem::Script().Press(0, Pos(0));
        TestDriver::RunScript();
        for (int f = 1; f <= frames; ++f) {
            InputSystem::Script().Move(0, Pos(f));
            TestDriver::RunScript();
            // An empty std::function tests false, so the default argument is skipped; calling it
            // would throw.
            if (onFrame) onFrame(f);
        }
        InputSystem::Script().Release(0);
        TestDriver::RunScript();
    }
    static Vector2 Pos(int frame) {
        // Each frame turns the finger 0.15 radians on a circle of 110 pixels, about 16.5 pixels of
        // travel, so a lap takes some 42 frames and the finger never rests.
        float a = frame * 0.15f;
        return {kSlimeOnScreen.x + 110 * std::cos(a), kSlimeOnScreen.y + 110 * std::sin(a)};
    }
    // Stirs until judged (or `limit` frames) and returns the frame of the judgement, counted
    // from the first frame that filled the bar.
    int StirToTheEnd(int limit = 6 * kFramesPerSecond) {
        int first = -1, judged = -1;
        // The finger keeps going for the whole limit even after the judgement. With a judgement
        // near frame 200 of 360, about 160 more frames pass, so the celebration due 102 frames
        // later is already up when this returns.
        Stir(limit, [&](int f) {
            if (first < 0 && Fill() > 0) first = f;
            if (judged < 0 && Guess().Judgements() > 0) judged = f;
        });
        // Counts both ends: filling first seen at frame 3 and a judgement at frame 202 give 200.
        return judged - first + 1;
    }
};

TEST(GuessSlimeColorsTest, TwelveDifferentNamesForColoursFarApart) {
    std::set<std::string> names;
    for (const auto& a : kGuessSlimeColors) {
        EXPECT_FALSE(std::string(a.name).empty());
        names.insert(a.name);
        for (const auto& b : kGuessSlimeColors) {
            // Compares addresses, not values, so a colour skips only itself and two equal entries
            // would still be caught.
            if (&a == &b) continue;
            Color x = ColorFromCode(a.code), y = ColorFromCode(b.code);
            // This is the squared distance in RGB, so the limit of 0.04 means 0.2 apart: a
            // difference of 0.3 in one channel alone gives 0.09 and passes.
            float d = std::pow(x.r - y.r, 2.f) + std::pow(x.g - y.g, 2.f) + std::pow(x.b - y.b, 2.f);
            EXPECT_GT(d, 0.04f) << a.name << " and " << b.name << " look alike";
        }
    }
    // The set drops repeats, so a name used twice would leave fewer than twelve.
    EXPECT_EQ(names.size(), 12u);
}

TEST_F(GuessSlimeTest, EveryQuestionOffersTwoDifferentNamedColoursAndHidesOneOfThem) {
    int leftSecrets = 0;
    const int questions = 400;
    Guess().ShowSecretIn = nullptr;  // the pictures of the secret are not looked at here
    for (int seed = 1; seed <= questions; ++seed) {
        // One seed for each question makes every draw repeatable, and the seed in a failure
        // message is enough to replay it.
        Random::InitState(static_cast<uint32_t>(seed));
        Guess().Colors = {0, 1};  // the scene's starting entries
        Guess().DrawQuestion();
        auto [left, right] = Guess().Colors;
        ASSERT_NE(left, right) << "seed " << seed;
        // Asserted rather than expected, because the lines below index the colour tables with
        // these numbers.
        ASSERT_TRUE(left >= 0 && left < 12 && right >= 0 && right < 12);
        EXPECT_EQ(TextOf(Guess().LeftColorText), kGuessSlimeColors[static_cast<size_t>(left)].name);
        EXPECT_EQ(TextOf(Guess().RightColorText), kGuessSlimeColors[static_cast<size_t>(right)].name);
        Color secret = Guess().AlreadySelectedColor;
        bool isLeft = secret == Guess().SlimeColorsData[static_cast<size_t>(left)].SlimeColor;
        bool isRight = secret == Guess().SlimeColorsData[static_cast<size_t>(right)].SlimeColor;
        // Unequal flags mean exactly one side matches; this fails both when neither colour is the
        // secret and when both are.
        ASSERT_TRUE(isLeft != isRight) << "seed " << seed;
        leftSecrets += isLeft;
    }
    // Of 400 questions, 121 to 279 may hide the left colour. A fair draw centres on 200 with a
    // spread of about 10, so only a lopsided draw falls outside.
    EXPECT_GT(leftSecrets, questions * 3 / 10);
    EXPECT_LT(leftSecrets, questions * 7 / 10);
}

TEST_F(GuessSlimeTest, StirringBeforeAChoiceFillsNothing) {
    // After a choice, these 180 frames would fill about nine tenths of the bar, so an exact zero
    // shows that the stirring was ignored.
    Stir(3 * kFramesPerSecond);
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_EQ(GuessSlimeDrag::instance->BlendValue(), 0.f);
    EXPECT_FALSE(Revealed());
    EXPECT_EQ(Guess().Judgements(), 0);
}

TEST_F(GuessSlimeTest, TheBarBlendsFromAThirdRevealsAtFourFifthsAndJudgesOnceWhenFull) {
    Choose(true);
    EXPECT_TRUE(Guess().GuessColorObj->activeSelf());
    EXPECT_FALSE(Guess().ColorSelectionObj->activeSelf());
    int first = -1, blendFrom = -1, revealFrom = -1, judgedAt = -1;
    // Five seconds are 300 frames, roughly 100 more than the bar needs, which leaves time for a
    // second judgement to show up if there were one.
    Stir(5 * kFramesPerSecond, [&](int f) {
        if (first < 0 && Fill() > 0) first = f;
        if (first < 0) return;
        int n = f - first + 1;  // frames of filling so far
        // A fill of 0.3 after 60 frames is 0.005 a frame. The later marks follow from it: 160
        // frames make 0.8 for the reveal and 200 make 1 for the judgement.
        if (n == kFramesPerSecond) {
            EXPECT_NEAR(Fill(), 0.3f, 1e-4f) << "after 1 s";
        }
        if (blendFrom < 0 && GuessSlimeDrag::instance->BlendValue() > 0) blendFrom = n;
        if (revealFrom < 0 && Revealed()) revealFrom = n;
        if (judgedAt < 0 && Guess().Judgements() > 0) judgedAt = n;
    });
    ASSERT_GT(first, 0) << "stirring after the choice fills the bar";
    // The margin of one frame absorbs the rounding of many small additions, which can move a
    // threshold to the neighbouring frame.
    EXPECT_NEAR(blendFrom, 60, 1);
    EXPECT_NEAR(revealFrom, 160, 1) << "2.67 s";
    EXPECT_NEAR(judgedAt, 200, 1) << "3.33 s";
    EXPECT_EQ(Guess().Judgements(), 1) << "a minute and more of stirring judges once";
    EXPECT_GT(GuessSlimeDrag::instance->BlendValue(), 1.f) << "the blend went all the way";
    EXPECT_FALSE(Guess().ProgressBarObj->activeSelf());
    EXPECT_TRUE(Guess().HomeButton->activeSelf());
}

// One outcome of a guess: whether it is right, the coins it adds, and the objects that must then
// be found by name.
struct VerdictCase {
    bool right;
    int paid;
    const char* shown;
    const char* button;
};

class GuessVerdictTest : public GuessSlimeTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(GuessVerdictTest, PaysOnlyARightGuess) {
    // Read before the guess so that the payment is checked as a difference, whatever the player
    // already owned.
    int before = Coins();
    Choose(GetParam().right);
    StirToTheEnd();
    EXPECT_EQ(Coins(), before + GetParam().paid);
    EXPECT_TRUE(GameObject::Find(GetParam().shown));
    EXPECT_TRUE(GameObject::Find(GetParam().button));
    EXPECT_EQ(Guess().SuccessCharacter->activeSelf(), GetParam().right);
    EXPECT_EQ(Guess().FailCharacter->activeSelf(), !GetParam().right);
    EXPECT_FALSE(Guess().CrossButton->activeSelf()) << "no quitting once judged";
}

INSTANTIATE_TEST_SUITE_P(Verdicts, GuessVerdictTest,
                         ::testing::Values(VerdictCase{true, 100, "SuccessCharacter", "YayButton"},
                                           VerdictCase{false, 0, "FailCharacter", "OkButton"}));

TEST_F(GuessSlimeTest, TheCelebrationAppearsExactlyAtOneSecondSeven) {
    Choose(true);
    int judgedFrame = -1, shownFrame = -1;
    // The stirring itself supplies the waiting time: judged near frame 200 and shown about 102
    // later, both fall within the 360 frames.
    Stir(6 * kFramesPerSecond, [&](int f) {
        if (judgedFrame < 0 && Guess().Judgements() > 0) judgedFrame = f;
        if (shownFrame < 0 && Guess().ParticlesCamera->activeSelf()) shownFrame = f;
    });
    ASSERT_GT(judgedFrame, 0);
    ASSERT_GT(shownFrame, 0);
    EXPECT_NEAR(shownFrame - judgedFrame, 102, 1) << "1.7 s";
    Canvas* canvas = Guess().MyCanvas->GetComponent<Canvas>();
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera) << "the confetti draws over the interface";
    EXPECT_EQ(canvas->worldCamera.get(), Guess().ParticlesCamera->GetComponent<Camera>());
}

// One way out of a judged question: the guess that leads there, the button tapped and the scene it
// must end in. A right guess is tried with two buttons, one to replay and one to go home.
struct LeaveCase {
    bool right;
    const char* button;
    const char* scene;
};

class GuessLeaveTest : public GuessSlimeTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GuessLeaveTest, HidesTheConfettiAndLeavesThroughTheLoadingScreen) {
    Choose(GetParam().right);
    StirToTheEnd();
    TestDriver::RunFrames(2 * kFramesPerSecond);
    ASSERT_TRUE(TestDriver::TapObject(GetParam().button));
    EXPECT_TRUE(Guess().FadeImage->activeSelf());
    if (GetParam().right) {
        // Looks at the camera's first child rather than the camera, and only after a right guess,
        // the case in which the celebration was put up.
        EXPECT_FALSE(Guess().ParticlesCamera->transform->GetChild(0)->gameObject->activeSelf());
    }
    // The 602 frames let the loading screen run out before the scene is read.
    TestDriver::RunFrames(10 * kFramesPerSecond + 2);
    EXPECT_EQ(ActiveScene(), GetParam().scene);
    // The instance is tested first because Guess() would dereference null in the hub; after a
    // replay, a count of zero tells the fresh question from the judged one.
    if (GuessSlime::instance) {
        EXPECT_EQ(Guess().Judgements(), 0) << "a new question";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, GuessLeaveTest,
                         ::testing::Values(LeaveCase{true, "YayButton", "GuessSlime"},
                                           LeaveCase{true, "HomeButton", "ModeSelection"},
                                           LeaveCase{false, "OkButton", "GuessSlime"}));

TEST_F(GuessSlimeTest, TheQuitPopupStaysOrLeavesAtOnce) {
    ASSERT_TRUE(TestDriver::TapObject("CrossButton"));
    EXPECT_TRUE(Guess().QuitPopup->activeSelf());
    ASSERT_TRUE(TestDriver::TapObject("Quit_NoButton"));
    EXPECT_FALSE(Guess().QuitPopup->activeSelf());
    ASSERT_TRUE(TestDriver::TapObject("CrossButton"));
    ASSERT_TRUE(TestDriver::TapObject("QuitButton"));
    // No frames are run after the tap, so the scene must change within it, unlike the ways out
    // that pass through the loading screen.
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

}  // namespace

namespace {

TEST_F(GuessSlimeTest, TheBackKeyOpensAndClosesTheQuitPopupThenGoesHomeOnceJudged) {
    ASSERT_NE(SceneKit::SceneShell::Current(), nullptr);
    SceneKit::SceneShell::Current()->Back();
    EXPECT_TRUE(Guess().QuitPopup->activeSelf());
    SceneKit::SceneShell::Current()->Back();
    EXPECT_FALSE(Guess().QuitPopup->activeSelf());
    Choose(false);
    StirToTheEnd();
    // The same key now takes another path: after the judgement it starts the fade towards the menu
    // instead of opening the pop-up.
    SceneKit::SceneShell::Current()->Back();
    EXPECT_TRUE(Guess().FadeImage->activeSelf());
    EXPECT_TRUE(Guess().MainMenu_loading);
}

}  // namespace

namespace {

// The ribbon lines on phones of other shapes: each keeps to the ribbon's band at the size its
// letters are drawn, where a narrow screen draws them a little wider than the canvas measure.
class GuessRibbonOnPhoneTest : public GameFixture, public ::testing::WithParamInterface<Vector2> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The size is set before entering, so the scene's canvas is laid out for this phone from
        // its start.
        SetScreen(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        Enter("GuessSlime");
    }
};

TEST_P(GuessRibbonOnPhoneTest, EveryLineFitsTheRibbonsBandAsDrawn) {
    const GuessSlime& guess = *GuessSlime::instance;
    for (const Ref<GameObject>& ribbon : {guess.GuessSlimeColor_Text, guess.StirToDiscover_Text,
                                          guess.GuessedRight_Text, guess.GuessedWrong_Text}) {
        ASSERT_TRUE(ribbon);
        GameObject* o = ribbon.get();
        SCOPED_TRACE(o->name);
        const Text* line = o->transform->Find("Text")->gameObject->GetComponent<Text>();
        const float scale = Canvas::RootOf(o)->scaleFactor();
        EXPECT_FALSE(line->wrap) << "a second line would hang over the bowl";
        // Measures at the final letter size instead of scaling a canvas measure, since glyph
        // widths need not scale evenly. At a scale of 0.6 the line has 264 pixels.
        EXPECT_LE(TextRenderer::Measure(line->text, line->fontSize * scale).x, 440.f * scale);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuessRibbonOnPhoneTest,
                         ::testing::Values(Vector2{450, 800}, Vector2{750, 1334}, Vector2{1080, 2340}),
                         [](const auto& info) {
                             // Names the cases by size, such as 450x800, because a test name may
                             // hold only letters, digits and underscores.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
