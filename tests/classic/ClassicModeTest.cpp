/*
 * Drives the ClassicMode scene from outside: a test sets a level number and a route flag, or fills
 * the slime prefabs, enters the scene, then reads the resulting objects back by name. The level
 * and flag have to be set before entering, because the scene picks its slime on the way in and
 * clears the flag. Touch tests play scripted or raw pointer input over counted frames and compare
 * the coins saved in PlayerPrefs. The remaining tests cover the squish sound, the two ways of
 * leaving, and the layout on several screen shapes.
 */
#include <gtest/gtest.h>

#include "classic/CreatedSlimeClassicPlay.h"
#include "classic/SlimeClassicGamePlay.h"
#include "making/MySlimeCreated.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameArea.h"
#include "platform/input/RawPointerEvent.h"
#include "platform/render/Material.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/QuestLevelCatalogue.h"
#include "scenekit/SceneShell.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/VectorGrid.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"
#include "support/GameFixture.h"
#include "support/ScreenBoxes.h"

namespace {

// What the decorations on the slime look like: the picture they show and whether they are tinted.
struct Decorations {
    // Counts the decorations that have a sprite renderer, even one whose sprite is null, so it can
    // exceed what the set of names suggests.
    int count = 0;
    // Being a set, it folds repeats: forty decorations showing the same picture leave one name, so
    // comparing with a one-name set also proves that no other picture is mixed in.
    std::set<std::string> sprites;
    // Read against count: equal to it means every decoration is tinted, 0 means none is.
    int tinted = 0;
};

class ClassicModeTest : public GameFixture {
  protected:
    void SetUp() override {
        // The base fixture is set up first; the flags are static and would otherwise carry a route
        // over from an earlier test.
        GameFixture::SetUp();
        SlimeDataManager::ResetAllFlags();
    }
    // Surveys the direct children of the "Effect" object in the loaded scene. A scene without that
    // object gives the zeroed result, so an undecorated slime reads as count 0 and not as an
    // error.
    Decorations Worn() {
        Decorations d;
        GameObject* holder = GameObject::Find("Effect");
        if (!holder) return d;
        for (Transform* child : holder->transform->children()) {
            auto* r = child->gameObject->GetComponentInChildren<SpriteRenderer>(true);
            if (!r) continue;
            ++d.count;
            if (r->sprite) d.sprites.insert(r->sprite->name);
            // HasColor adds 1 or 0: having the colour property is what counts as tinted here,
            // whatever its value.
            d.tinted += r->material->HasColor("_TintColor");
        }
        return d;
    }
    // Needs a loaded scene with a VectorGrid object, since the lookup is dereferenced straight
    // away. It searches again on each call, so it follows the scene across restarts.
    VectorGrid& Grid() { return *GameObject::Find("VectorGrid")->GetComponent<VectorGrid>(); }
    std::string SlimeTexture() {
        auto t = Grid().SlimeMaterial()->mainTexture;
        // A slime with no texture gives an empty name, so the caller's comparison fails with a
        // readable message.
        return t ? t->name : "";
    }
};

TEST_F(ClassicModeTest, ClassicLevelSixteenWearsUntintedLips) {
    GameManager::CurrentClassiclevel = 16;
    SlimeDataManager::SimpleClassicPlay = true;
    Enter("ClassicMode");
    EXPECT_EQ(SlimeTexture(), "Classic16");
    Decorations d = Worn();
    // A lower bound only: the exact number of placements is not fixed by this test.
    EXPECT_GT(d.count, 30);
    EXPECT_EQ(d.sprites, (std::set<std::string>{"Lips"}));
    EXPECT_EQ(d.tinted, 0);
    EXPECT_FALSE(SlimeDataManager::SimpleClassicPlay);  // one-shot route
}

TEST_F(ClassicModeTest, QuestLevelSixteenWearsTintedOmNomOnItsColouredSlime) {
    GameManager::CurrentSavedQuestlevel = 16;
    SlimeDataManager::QuestLevelsClassicPlay = true;
    Enter("ClassicMode");
    // Entries() is indexed from 0 while levels count from 1, so level 16 is entry 15; Record()
    // takes the level number itself.
    const QuestLevelEntry& entry = QuestLevelCatalogue::Entries()[15];
    EXPECT_EQ(SlimeTexture(), entry.texture);
    EXPECT_EQ(Grid().SlimeMaterial()->color, QuestLevelCatalogue::Record(16).Slime_Color);
    Decorations d = Worn();
    EXPECT_GT(d.count, 30);
    EXPECT_EQ(d.sprites, (std::set<std::string>{"OmNom"}));
    EXPECT_EQ(d.tinted, d.count);
    EXPECT_FALSE(SlimeDataManager::QuestLevelsClassicPlay);
}

// The other decorated classic levels: their texture and their own decoration, untinted.
TEST_F(ClassicModeTest, DecoratedClassicLevelsWearTheirOwnDecorationUntinted) {
    const std::pair<int, const char*> levels[] = {{19, "MermaidTail"}, {20, "Eye"}, {28, "Sun"}};
    for (const auto& [level, decoration] : levels) {
        SCOPED_TRACE(level);
        // SetUp runs once per test, not once per pass, so each level restarts the game and clears
        // the flags itself.
        Restart();
        SlimeDataManager::ResetAllFlags();
        GameManager::CurrentClassiclevel = level;
        SlimeDataManager::SimpleClassicPlay = true;
        Enter("ClassicMode");
        EXPECT_EQ(SlimeTexture(), "Classic" + std::to_string(level));
        Decorations d = Worn();
        EXPECT_GT(d.count, 30);
        EXPECT_EQ(d.sprites, (std::set<std::string>{decoration}));
        EXPECT_EQ(d.tinted, 0);
    }
}

// Quest levels 6 and 13 share a decoration; only 13, past the first ten, colours its slime.
TEST_F(ClassicModeTest, QuestLevelsSixAndThirteenShareADecorationAndOnlyThirteenColoursTheSlime) {
    // Slot 0 keeps what level 6 showed and slot 1 what level 13 showed, because the first scene is
    // gone by the time the two are compared.
    std::set<std::string> sprites[2];
    Color colours[2];
    for (int k = 0; k < 2; ++k) {
        const int level = k ? 13 : 6;
        Restart();
        SlimeDataManager::ResetAllFlags();
        GameManager::CurrentSavedQuestlevel = level;
        SlimeDataManager::QuestLevelsClassicPlay = true;
        Enter("ClassicMode");
        EXPECT_EQ(SlimeTexture(), QuestLevelCatalogue::Entries()[level - 1].texture) << level;
        Decorations d = Worn();
        EXPECT_GT(d.count, 30) << level;
        EXPECT_EQ(d.tinted, d.count) << level;
        sprites[k] = d.sprites;
        colours[k] = Grid().SlimeMaterial()->color;
    }
    EXPECT_EQ(sprites[0], sprites[1]);
    // Rules out two empty sets passing the comparison above.
    EXPECT_EQ(sprites[0].size(), 1u);
    EXPECT_EQ(colours[1], QuestLevelCatalogue::Record(13).Slime_Color);
    EXPECT_EQ(colours[0], Color::white());
    // Guards the check on level 13: were its recorded colour white too, matching the record would
    // not show that the slime was coloured.
    EXPECT_NE(colours[0], colours[1]);
}

TEST_F(ClassicModeTest, RoutesAreOneShotAndOutOfRangeLevelsKeepTheSceneSlime) {
    struct Case {
        int classic, quest;
        bool simple, questRoute;
        const char* texture;
    } cases[] = {
        {3, 0, true, false, "Classic3"},
        {31, 0, true, false, "Classic1"},  // no such level: the scene's own slime
        {0, 0, true, false, "Classic1"},
        {0, 21, false, true, "Classic1"},
        {5, 0, false, false, "Classic1"},  // no route flag: nothing picked
    };
    for (const Case& c : cases) {
        // Names the failing row by all three values: the second one reads "Classic131/0", which is
        // Classic1, level 31, quest 0.
        SCOPED_TRACE(c.texture + std::to_string(c.classic) + "/" + std::to_string(c.quest));
        Restart();
        SlimeDataManager::ResetAllFlags();
        GameManager::CurrentClassiclevel = c.classic;
        GameManager::CurrentSavedQuestlevel = c.quest;
        SlimeDataManager::SimpleClassicPlay = c.simple;
        SlimeDataManager::QuestLevelsClassicPlay = c.questRoute;
        Enter("ClassicMode");
        EXPECT_EQ(SlimeTexture(), c.texture);
        // Level 3 is in range but wears nothing either, so every row expects an empty slime.
        EXPECT_EQ(Worn().count, 0);
        // The flag is used up even when its level is out of range, so it cannot leak into the next
        // visit.
        EXPECT_FALSE(SlimeDataManager::SimpleClassicPlay || SlimeDataManager::QuestLevelsClassicPlay);
    }
}

// Decorations riding on the lowest third of the rows (which only a full placement reaches).
int LowDecorations() {
    GameObject* holder = GameObject::Find("Effect");
    if (!holder) return 0;
    // The 95 rows are centred on 0, so the bottom lies at -47.5 spacings. 95 / 3 is integer
    // division and gives 31, which puts the limit at -16.5 spacings.
    const float bottom = -95 * kSlimeGridScale * 0.5f, third = bottom + 95 / 3 * kSlimeGridScale;
    int low = 0;
    // The small margin keeps a decoration lying right on the limit from being counted through
    // rounding.
    for (Transform* child : holder->transform->children()) low += child->localPosition.y < third - 1e-3f;
    return low;
}

TEST_F(ClassicModeTest, CreatedSlimesCoverTheWholeSlimeOnlyWhenTheirDecorationTextureExists) {
    for (bool withTexture : {false, true}) {
        for (bool justMade : {true, false}) {
            SCOPED_TRACE(std::string(withTexture ? "with" : "without") +
                         (justMade ? " just made" : " saved"));
            Restart();
            SlimeDataManager::ResetAllFlags();
            auto look = Resources::LoadTexture("Color5");
            // Null stands for a decoration whose texture does not exist; the prefab name "Bee" is
            // set either way, so decorations still appear.
            auto decorationTexture = withTexture ? Resources::LoadTexture("Classic2") : nullptr;
            // Registered anew in each pass because the lambda holds references to this pass's
            // textures. It fills both prefabs alike, so only the flag decides which route is
            // tested.
            SceneManager::Register("Before", [&] {
                auto* made = MySlimeCreatedPrefab()->GetComponent<MySlimeCreated>();
                made->CurrentCreatedSlime_Texture = look;
                made->CurrentDecorationCreated_Texture = decorationTexture;
                made->CurrentDecorationCreated_PrfabName = "Bee";
                auto* picked = CreatedSlimeClassicPlayPrefab()->GetComponent<CreatedSlimeClassicPlay>();
                picked->CurrentSlimeTexture = look;
                picked->CurrentDecorationTexture = decorationTexture;
                picked->CurrentDecoration_PrefabName = "Bee";
            });
            // Runs the setup above, so the prefabs are filled before ClassicMode reads them.
            Enter("Before");
            (justMade ? SlimeDataManager::SlimeMakingLetsPlay : SlimeDataManager::SlimeCreated_ClassicPlay) =
                true;
            Enter("ClassicMode");
            EXPECT_EQ(SlimeTexture(), "Color5");
            Decorations d = Worn();
            EXPECT_EQ(d.sprites, (std::set<std::string>{"Bee"}));
            EXPECT_EQ(d.tinted, d.count);
            if (withTexture)
                EXPECT_GT(LowDecorations(), 0);
            else
                EXPECT_EQ(LowDecorations(), 0);
            EXPECT_FALSE(SlimeDataManager::SlimeMakingLetsPlay || SlimeDataManager::SlimeCreated_ClassicPlay);
        }
    }
}

TEST_F(ClassicModeTest, HoldingAFingerOnTheSlimePaysAHundredCoinsPerFullBar) {
    // A balance other than zero shows that a payment is added to it: 7 + 100 = 107.
    PlayerPrefs::SetInt(PrefKeys::Coins, 7);
    Enter("ClassicMode");
    EXPECT_EQ(GameObject::Find("CoinsText")->GetComponent<Text>()->text, "7");
    Image* bar = GameObject::Find("ProgressFill")->GetComponent<Image>();
    InputScript& s = Script();
    s.Press(0, {375, 700});
    // 270 frames are 4.5 seconds: one full bar and half a second over.
    s.Wait(4 * 60 + 30);  // a bar fills in four seconds of touching
    s.Release(0);
    TestDriver::RunScript();
    TestDriver::RunFrames(6 * 60);  // every coin lands
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 107);
    // The half second left over fills about an eighth of the new bar, well under the limit.
    EXPECT_LT(bar->fillAmount, 0.3f);  // started over after paying

    s.Press(0, {300, 600});
    // 8.5 seconds fill two bars, and even with the earlier half second added the total of 9 falls
    // short of the 12 a third would need: 107 + 200 = 307.
    s.Wait(8 * 60 + 30);
    s.Release(0);
    TestDriver::RunScript();
    TestDriver::RunFrames(6 * 60);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 307);
}

TEST_F(ClassicModeTest, AFingerThatSlidesOverTheHomeButtonKeepsPushingAndPaying) {
    Enter("ClassicMode");
    Vector2 home;
    ASSERT_TRUE(TestDriver::ScreenPositionOf(GameObject::Find("HomeButton"), home));
    const Vector2 slime{375, 700};
    InputScript& s = Script();
    s.Press(0, slime);
    s.Wait(60);
    s.MoveAlong(0, {slime, home}, 30);
    s.Wait(60);  // resting on the button
    s.MoveAlong(0, {home, slime}, 30);
    // The touch lasts 60 + 30 + 60 + 30 + 480 = 660 frames, or 11 seconds: two bars take 8 and a
    // third would need 12, hence exactly 200 coins.
    s.Wait(8 * 60);
    s.Release(0);
    TestDriver::RunScript();
    TestDriver::RunFrames(6 * 60);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 200);
    EXPECT_EQ(ActiveScene(), "ClassicMode");  // the release over Home was no tap on it
    EXPECT_TRUE(Shown("HomeButton"));
}

// Every screen shape: a finger held near either edge of the slime as it is drawn pays like one in
// the middle. The window's pixels are the output's here, so a press is given in window pixels.
class ClassicEdgesTest : public ClassicModeTest, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    // Feeds raw pointer events to the input system in place of a script, so the conversion from
    // window pixels is part of what is tested. Each call holds for 4.5 seconds, enough for one
    // bar.
    void HoldAtWindowPixel(float x, float y) {
        RawPointerEvent e;
        e.kind = RawPointerEvent::Kind::MouseDown;
        e.window = {x, y};
        InputSystem::HandlePointer(e);
        TestDriver::RunFrames(4 * 60 + 30);
        e.kind = RawPointerEvent::Kind::MouseUp;
        InputSystem::HandlePointer(e);
        // Gives the release a frame of its own before the next press.
        TestDriver::RunFrames(1);
    }
};

TEST_P(ClassicEdgesTest, TheSlimeAnswersAFingerRightUpToTheEdgesItIsDrawnTo) {
    GameArea::SetWindow(GetParam().first, GetParam().second);
    Enter("ClassicMode");
    // The edges come from the game area, which may start at an offset inside the window, not from
    // the window itself.
    const GameArea::Box area = GameArea::Current();
    const float middle = static_cast<float>(area.y + area.height / 2);
    HoldAtWindowPixel(static_cast<float>(area.x) + 20, middle);
    HoldAtWindowPixel(static_cast<float>(area.x + area.width) - 20, middle + 100);
    TestDriver::RunFrames(6 * 60);
    // One bar from each edge; if either edge ignored the finger, only 100 would be paid.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 200);
}

INSTANTIATE_TEST_SUITE_P(Screens, ClassicEdgesTest,
                         ::testing::Values(std::pair{750, 1334}, std::pair{1000, 1334}, std::pair{1080, 2340},
                                           std::pair{1280, 800}, std::pair{1920, 1080}),
                         [](const auto& info) {
                             // Gives names such as 750x1334; googletest accepts only letters,
                             // digits and underscores there.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// The squish is heard, not just marked as playing: its loop is on a mixer channel while the finger
// moves, and off it once the finger lifts.
TEST_F(ClassicModeTest, MovingAFingerOnTheSlimePutsTheSquishOnTheMixer) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the node run has no audio device";
#endif
    ASSERT_TRUE(AudioDevice::Open());
    Enter("ClassicMode");
    auto* squish = GameObject::Find("SlimeController")->GetComponent<AudioSource>();
    ASSERT_NE(squish, nullptr);
    ASSERT_NE(squish->clip, nullptr);
    // The baseline: no channel is held before the touch, so the one found later comes from the
    // finger.
    EXPECT_EQ(AudioDevice::ChannelsHeldBy(squish), 0);
    InputScript& s = Script();
    s.Press(0, {375, 700});
    // The script ends with the finger still down, so the mixer is examined in the middle of the
    // touch.
    s.MoveAlong(0, {{375, 700}, {500, 900}, {300, 600}}, 60);
    TestDriver::RunScript();
    EXPECT_EQ(AudioDevice::ChannelsHeldBy(squish), 1);
    s.Release(0);
    TestDriver::RunScript();
    TestDriver::RunFrames(2);
    EXPECT_FALSE(squish->isPlaying());
    AudioDevice::Close();
}

TEST_F(ClassicModeTest, HomeLeavesForTheHubAfterTenSeconds) {
    Enter("ClassicMode");
    ASSERT_TRUE(TestDriver::TapObject("HomeButton"));
    EXPECT_TRUE(Shown("FadeImage"));
    EXPECT_FALSE(Shown("HomeButton"));
    EXPECT_FALSE(Shown("ProgressBarClassic"));
    // 600 frames at 60 a second make the ten seconds.
    TestDriver::RunFrames(10 * 60);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

TEST_F(ClassicModeTest, TheBackKeyLeavesLikeHomeAndOnlyOnce) {
    Enter("ClassicMode");
    SceneKit::SceneShell* shell = SceneKit::SceneShell::Current();
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->Back());
    EXPECT_TRUE(Shown("FadeImage"));
    EXPECT_FALSE(Shown("HomeButton"));
    TestDriver::RunFrames(5 * 60);
    EXPECT_TRUE(shell->Back());  // swallowed: the scene is already leaving
    // Together 601 frames since the first press, so the second press halfway through must not have
    // restarted the ten-second wait.
    TestDriver::RunFrames(5 * 60 + 1);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

// On every phone shape the home button sits in the top corner on the coin counter's row, inside
// the screen, and the progress bar lies wholly on the screen.
class ClassicLayoutTest : public ClassicModeTest,
                          public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ClassicLayoutTest, TheTopRowAndTheBarFitTheScreen) {
    // The shape is set before the scene is entered, and two frames pass before anything is
    // measured.
    SetScreen(GetParam().first, GetParam().second);
    Enter("ClassicMode");
    TestDriver::RunFrames(2);
    const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    const Rect home = ScreenBoxes::Of(GameObject::Find("HomeButton"));
    const Rect coins = ScreenBoxes::Of(GameObject::Find("CoinAnim"));
    const Rect bar = ScreenBoxes::Of(GameObject::Find("ProgressBarClassic"));
    EXPECT_TRUE(ScreenBoxes::Inside(home, screen));
    EXPECT_TRUE(ScreenBoxes::Inside(bar, screen));
    // The two centres may differ by a tenth of the button's height.
    EXPECT_NEAR(home.center().y, coins.center().y, home.height * 0.1f);
    EXPECT_GT(ScreenBoxes::Gap(home, coins), 0.f);
    // The bar keeps the reference screen's distance from the bottom edge (in canvas units).
    const float unit = Screen::width / 750.f;
    // The canvas is 750 units wide and the reference screen 1334 high, so 667 is half its height
    // and the bar's centre lies 127 units above the bottom. On a 1080-pixel-wide screen a unit is
    // 1.44 pixels, which makes about 183 pixels.
    EXPECT_NEAR(bar.center().y / unit, 667.f - 540.f, 2.f);  // screen y grows upwards
    // A full bar's coins set off from the bar itself.
    EXPECT_TRUE(bar.Contains(ScreenBoxes::PointOf(GameObject::Find("CoinTarget"))));
}

INSTANTIATE_TEST_SUITE_P(Screens, ClassicLayoutTest,
                         ::testing::Values(std::pair{750, 1334}, std::pair{1080, 2340}, std::pair{450, 800},
                                           std::pair{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
