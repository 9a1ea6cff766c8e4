/*
 * Plays the mode hub as a player would, with taps, drags and the back key, and checks its pager,
 * quest levels, slime list, popups, ad breaks and exits. A test writes the save and any left-over
 * static choices first, then calls EnterHub, which puts up the sound service and loads the scene,
 * because the hub reads that state as it starts. Handlers answer by raising flags on the hub and
 * in static game state, and the scene changes ten seconds later, so flags are read before those
 * frames run. Restart followed by EnterHub stands for a new launch on the same save.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ads/adsManager.h"
#include "classic/CreatedSlimeClassicPlay.h"
#include "making/CreateSlimeType.h"
#include "menus/GameLinks.h"
#include "menus/HorizontalScrollSnap.h"
#include "menus/ModeSelection.h"
#include "menus/SoundController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameArea.h"
#include "platform/device/Browser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/RawPointerEvent.h"
#include "platform/input/ReferencePixels.h"
#include "platform/render/Resources.h"
#include "platform/tween/Animator.h"
#include "platform/tween/TweenAnimations.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenekit/SceneShell.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"
#include "support/GameFixture.h"
#include "support/ScreenBoxes.h"

namespace {

// ASSERT leaves this helper and not the calling test, so a caller that depends on the tap must
// check its effect as well.
void Tap(const char* name) {
    ASSERT_TRUE(TestDriver::TapObject(name)) << name;
}
// Calls the panel's handler directly, so a test can reach a panel from whichever page the pager
// shows. The 200 frames also outlast the one-second tones, so a sound heard after a later tap
// belongs to that tap.
void Open(void (ModeSelection::*open)()) {
    (ModeSelection::instance.get()->*open)();
    TestDriver::RunFrames(200);  // the slide-in, and the ad break whose overlay takes taps meanwhile
}

// The hub as the game loads it, with a sound service of one-second tones (so a test can tell which
// game sound a button played) and stand-ins for the two destinations that are other scenes' work.
class ModeSelectionTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // This static outlives a test in the same process; left true, it would open the slimes
        // panel instead of the pager.
        SlimeDataManager::SlimeCreatedModePlayed = false;
        SceneManager::Register("ClassicMode", [] { GameObject::Create("ClassicStandIn"); });
        SceneManager::Register("MainMenu", [] { GameObject::Create("MainMenuStandIn"); });
    }

    // An existing player's save: launched before, with quest progress `level`.
    static void SavedGame(int level) {
        // Without this key the hub takes the save for a first launch, which seeds the quest level
        // with 1.
        PlayerPrefs::SetInt(PrefKeys::Launched, 1);
        PlayerPrefs::SetInt(PrefKeys::SaveLevel, level);
        PlayerPrefs::SetString(PrefKeys::Music, PrefKeys::MusicOn);
    }
    // Created-slime record n, and "MakeLevel" pointing at it.
    static void StoredSlime(int n, const std::string& colour, const std::string& decoration,
                            const std::string& name) {
        PlayerPrefs::SetString(PrefKeys::TextureID(n), colour);
        PlayerPrefs::SetString(PrefKeys::DecorationID(n), decoration);
        PlayerPrefs::SetString(PrefKeys::DecorationPrefabName(n), name);
        // The last call wins, so store records in rising order: after 0, 1 and 2 the key holds 2
        // and the hub lists three slimes.
        PlayerPrefs::SetInt(PrefKeys::MakeLevel, n);
    }

    // The service goes up first, because the hub can play a sound while it starts. Tests call this
    // again after Restart to get both back.
    void EnterHub() {
        BuildSoundService();
        Enter("ModeSelection");
        TestDriver::RunFrames(3);  // the slider fills the pages a frame after the scene starts
    }
    static ModeSelection& Hub() { return *ModeSelection::instance; }
    static HorizontalScrollSnap& Pager() {
        return *GameObject::Find("Pager")->GetComponent<HorizontalScrollSnap>();
    }
    // Runs from 0 on the first page to 1 on the last, so page k of the six rests at k / 5.
    static float Position() { return Pager().ScrollRect->horizontalNormalizedPosition(); }
    static Vector2 PagerCentre() {
        Vector2 p;
        TestDriver::ScreenPositionOf(GameObject::Find("Pager"), p);
        return p;
    }
    // A horizontal drag across the pager's middle, `pixels` to the left, over `frames` frames,
    // then time for the glide.
    static void Swipe(float pixels, int frames) {
        const Vector2 c = PagerCentre();
        // Half the distance lies on either side of the centre, so 200 pixels run from +100 to
        // -100, and a negative distance swaps the ends and drags to the right.
        TestDriver::Drag({c.x + pixels / 2, c.y}, {c.x - pixels / 2, c.y}, frames);
        TestDriver::RunFrames(150);
    }
    // True for up to a second after the sound starts, as long as the test tone lasts.
    static bool Playing(int sound) { return SoundController::instance->GameSoundSource(sound)->isPlaying(); }
    static bool AdBreakShown() {
        // Tests may ask before an ad manager exists, and that counts as no break.
        return adsManager::instance && adsManager::instance->canvasObject->activeSelf();
    }
    static std::string LitTab() {
        std::string lit;
        // Names are joined, not returned at the first hit: two lit tabs give something like
        // TabFunTabMine and none gives an empty string, so either fault fails the comparison with
        // a single name.
        for (auto& tab : Hub().MainCategories)
            if (tab->transform->GetChild(1)->gameObject->activeSelf()) lit += tab->name;
        return lit;
    }
    static int DotOn() {
        auto toggles = GameObject::Find("Pagination")->GetComponentsInChildren<Toggle>();
        // The first dot that is on decides, counted from 0 like the pages; -1 means none is on and
        // matches no page.
        for (size_t i = 0; i < toggles.size(); ++i)
            if (toggles[i]->isOn()) return static_cast<int>(i);
        return -1;
    }
    // Which quest levels the player can tap, as a list of level numbers.
    static std::vector<int> OpenQuestLevels() {
        std::vector<int> open;
        for (size_t i = 0; i < Hub().QuestSavedLevels.size(); ++i) {
            const QuestSavedLevelData& d = Hub().QuestSavedLevels[i];
            // Both conditions count: a level is closed if its button is disabled, and also if the
            // cover still lies over an enabled button.
            const bool tappable = d.Level->GetComponent<Button>()->enabled() && !d.SlimeCover->activeSelf();
            if (tappable) open.push_back(static_cast<int>(i) + 1);
        }
        return open;
    }

    void BuildSoundService() {
        // 8000 samples at 8000 a second make exactly one second of a constant, quiet level.
        auto tone = AudioClip::FromWav(AudioClip::MakeWav(std::vector<float>(8000, 0.1f), 8000), "tone");
        GameObject* root = GameObject::Create("SoundController");
        auto* service = root->AddComponent<SoundController>();
        GameObject* bg = GameObject::Create("BgSound", root->transform);
        bg->AddComponent<AudioSource>()->clip = tone;
        service->BgSound = bg;
        // Sources are added in rising order, so position n of the list holds GameSound n and tests
        // can ask for a sound by its number.
        for (int n = 0; n < SoundController::kMinGameSounds; ++n) {
            GameObject* s = GameObject::Create("GameSound" + std::to_string(n), root->transform);
            s->AddComponent<AudioSource>()->clip = tone;
            service->GameSounds.push_back(s);
        }
    }
};

// --- The pager, through real drags on its scroll view ---

struct SwipeCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    float pixels;  // to the left; negative to the right
    // Sets the speed together with the distance: 200 pixels in 6 frames take a tenth of a second,
    // in 40 frames about two thirds.
    int frames;
    int startPage;
    int endPage;
};

// GoogleTest finds this by argument type, so it has to stay in the struct's namespace; without it
// a failure prints the raw bytes of the case.
void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.what;
}

// The base fixture already brings in the test class, so only the parameter interface is added
// here.
class HubSwipeTest : public ModeSelectionTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(HubSwipeTest, LandsOnTheExpectedPage) {
    const SwipeCase& c = GetParam();
    EnterHub();
    Pager().SlideTo(c.startPage);
    // The glide to the start page has to end first, or the swipe would begin between two pages and
    // round differently.
    TestDriver::RunFrames(150);
    Swipe(c.pixels, c.frames);
    EXPECT_EQ(Pager().CurrentPage(), c.endPage);
    // Reaching the right page number is not enough; the view must rest exactly on it, page 2 at
    // 0.4 for example.
    EXPECT_FLOAT_EQ(Position(), c.endPage / 5.f);
    EXPECT_FALSE(Pager().Gliding());
}

// The distances fit the default test screen. A slow 200 pixels rounds back to page 0 and 450
// already rounds to page 1, so a page is roughly between 400 and 900 pixels wide. A screen of
// another width would need other distances.
INSTANTIATE_TEST_SUITE_P(
    Swipes, HubSwipeTest,
    ::testing::Values(
        // Too short to be a swipe: glides back.
        SwipeCase{"fortyPixels", 40, 4, 0, 0},
        // Long enough but too slow (0.65 s): glides back to the nearest page.
        SwipeCase{"slowSwipe", 200, 40, 0, 0},
        // The same distance quickly turns the page, both ways.
        SwipeCase{"quickSwipe", 200, 6, 0, 1}, SwipeCase{"quickSwipeBack", -200, 6, 3, 2},
        // A slow drag past the middle of the next page settles there by rounding.
        SwipeCase{"slowDragPastMiddle", 500, 60, 0, 1},
        // A quick swipe past the middle: the drag already reached page 1, the swipe adds one more.
        SwipeCase{"quickSwipePastMiddle", 450, 8, 0, 2},
        // Nothing lies beyond either end.
        SwipeCase{"pastTheFirst", -200, 6, 0, 0}, SwipeCase{"pastTheLast", 200, 6, 5, 5}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ModeSelectionTest, QuickSwipesVisitEveryPageAtItsPositionWithDotAndTab) {
    EnterHub();
    // Page 0 is checked before any swipe, which is why the arrays below start at page 1 and are
    // read at page - 1.
    EXPECT_EQ(Position(), 0.f);
    EXPECT_EQ(DotOn(), 0);
    EXPECT_EQ(LitTab(), "TabFun");
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.f};
    const char* tabs[] = {"TabMine", "TabCards", "TabQuest", "TabArt", "TabShop"};
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        // Each swipe starts where the last one ended, so one that fails to turn the page also
        // fails the pages after it.
        Swipe(200, 6);
        EXPECT_FLOAT_EQ(Position(), expected[page - 1]);
        EXPECT_EQ(DotOn(), page);
        EXPECT_EQ(LitTab(), tabs[page - 1]);
    }
}

TEST_F(ModeSelectionTest, PagesCarryTheirNamesAndContents) {
    EnterHub();
    const char* names[] = {"Fun", "MySlimes", "CardCollection", "Pip-Pip'sQuest", "Gallery", "Shop"};
    // Guards the indexing in the loop, which would otherwise read past the end of a shorter list.
    ASSERT_EQ(Hub().MyBanners.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        GameObject* page = Hub().MyBanners[static_cast<size_t>(k)].get();
        EXPECT_EQ(page->name, names[k]);
        // Stops before GetChild(0) if a page came out empty, and also rejects a page that was
        // filled twice.
        ASSERT_EQ(page->transform->childCount(), 1);
        EXPECT_EQ(page->transform->GetChild(0)->localScale, Vector3::one());
    }
}

TEST_F(ModeSelectionTest, TappingATabGlidesToItsPage) {
    EnterHub();
    ASSERT_TRUE(TestDriver::TapObject("TabQuest"));
    TestDriver::RunFrames(150);
    // Tabs stand in page order from 0, so TabQuest is page 3 and rests at 3 / 5 = 0.6.
    EXPECT_EQ(Pager().CurrentPage(), 3);
    EXPECT_FLOAT_EQ(Position(), 0.6f);
    EXPECT_EQ(LitTab(), "TabQuest");
    // The page's own card opens the quest panel.
    ASSERT_TRUE(TestDriver::TapObject("QuestCard"));
    // The two back buttons take turns: the panel's own is up while a panel is open, the hub's
    // while the pager is in front.
    EXPECT_TRUE(Hub().LevelsBackButton->activeSelf());
    EXPECT_FALSE(Hub().BackButton->activeSelf());
}

// A tab or a page arrow answers a tap with the click, as every button of the hub does.
TEST_F(ModeSelectionTest, TabsAndPageArrowsClickWhenTapped) {
    EnterHub();
    ASSERT_TRUE(SoundController::instance);
    AudioSource* click = SoundController::instance->GameSoundSource(GameSound::Click);
    ASSERT_NE(click, nullptr);
    for (const char* button : {"TabShop", "PagePrevArrow", "PageNextArrow"}) {
        SCOPED_TRACE(button);
        // Silences the click first, so that a tone left from an earlier tap cannot pass for this
        // one.
        click->Stop();
        ASSERT_TRUE(TestDriver::TapObject(button));
        EXPECT_TRUE(click->isPlaying());
        // A second and a half lets the glide end before the next tap.
        TestDriver::RunFrames(90);
    }
}

// --- Quest progress ---

struct QuestCase {
    // The stored number is the level to play next, so 5 means that levels 1 to 4 have been played.
    int saveLevel;
    // A count is enough, because the open levels must be the lowest ones.
    int openLevels;
    const char* label;
};

void PrintTo(const QuestCase& c, std::ostream* os) {
    *os << "SaveLevel " << c.saveLevel;
}

class HubQuestLevelTest : public ModeSelectionTest, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(HubQuestLevelTest, OpensThePlayedLevelsAndShowsTheLevel) {
    const QuestCase& c = GetParam();
    // Has to come before EnterHub, since the hub opens its levels while it starts.
    SavedGame(c.saveLevel);
    EnterHub();
    // The numbers are distinct, so four of them with none above 4 can only be 1, 2, 3 and 4; the
    // count and the loop below prove the set together.
    EXPECT_EQ(static_cast<int>(OpenQuestLevels().size()), c.openLevels);
    for (int level : OpenQuestLevels()) EXPECT_LE(level, c.openLevels);  // always the first ones
    for (auto& holder : Hub().ModeSelection_QuestLevelNumberTexts)
        EXPECT_EQ(holder->GetComponent<Text>()->text, c.label);
}

// Inside the range a save of n opens n - 1 levels, so 1 opens none and 5 opens four. The last
// level is the exception: 20 opens all twenty, as no later level could show that it was played.
// The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, and it
// checks that taking one off a damaged save does not wrap round to a large count.
INSTANTIATE_TEST_SUITE_P(SaveLevels, HubQuestLevelTest,
                         ::testing::Values(QuestCase{1, 0, "Level 1"}, QuestCase{5, 4, "Level 5"},
                                           QuestCase{20, 20, "Level 20"},
                                           // A damaged save opens and shows only levels that exist.
                                           QuestCase{37, 20, "Level 20"},
                                           QuestCase{2147483647, 20, "Level 20"}, QuestCase{0, 0, "Level 1"},
                                           QuestCase{-2147483647 - 1, 0, "Level 1"}),
                         [](const auto& info) {
                             // Test names cannot hold a minus sign, so a negative value is spelled
                             // out. It is widened to long long before the sign is turned, since
                             // the smallest int has no positive counterpart; the result is
                             // SaveLevelMinus2147483648.
                             const int v = info.param.saveLevel;
                             return "SaveLevel" + std::string(v < 0 ? "Minus" : "") +
                                    std::to_string(v < 0 ? -static_cast<long long>(v) : v);
                         });

TEST_F(ModeSelectionTest, LastLevelKeepsTheCurrentQuestLevelAtTwenty) {
    SavedGame(20);
    EnterHub();
    // There are twenty levels, so the number must not move on to 21.
    EXPECT_EQ(QuestChallengesData::CurrentQuestlevelNumber, 20);
}

TEST_F(ModeSelectionTest, ANewGameShowsLevelOneWithNoLevelOpen) {
    EnterHub();  // the first launch seeds "SaveLevel" = 1
    // Level 1 is the one to play next and has not been played, so it is not among the open ones
    // yet.
    EXPECT_TRUE(OpenQuestLevels().empty());
    for (auto& holder : Hub().ModeSelection_QuestLevelNumberTexts)
        EXPECT_EQ(holder->GetComponent<Text>()->text, "Level 1");
}

TEST_F(ModeSelectionTest, ACoveredLevelCannotBeTapped) {
    // Opens levels 1 and 2, which leaves 5 covered and 2 free to tap.
    SavedGame(3);
    EnterHub();
    Open(&ModeSelection::TriviaChallengeClicked);
    // The tap itself succeeds, as it only lands on the spot; that nothing came of it shows in the
    // loading flag. The covered level goes first, because the open one raises that flag for good.
    ASSERT_TRUE(TestDriver::TapObject("QuestLevel5"));
    EXPECT_FALSE(Hub().loading);
    ASSERT_TRUE(TestDriver::TapObject("QuestLevel2"));
    EXPECT_TRUE(Hub().loading);
    EXPECT_EQ(GameManager::CurrentSavedQuestlevel, 2);
}

// A landscape window shows only the hub's portrait area; the panels parked beside it stay out of
// sight and out of reach, whichever panel is in front.
TEST_F(ModeSelectionTest, OnALandscapeWindowNothingBesideThePortraitAreaTakesATap) {
    // Set before the hub loads, so the scene is laid out for the wide window from its first frame.
    GameArea::SetWindow(1280, 800);
    EnterHub();
    Open(&ModeSelection::CreateSlimeClicked);
    const GameArea::Box area = GameArea::Current();
    // Matches a centred 9:16 area: 800 high gives 450 wide, (1280 - 450) / 2 = 415 on the left,
    // and 415 + 450 = 865.
    EXPECT_EQ(area.x + area.width, 865);
    // Starts 15 pixels beyond the edge and covers the strip with ten columns of thirteen taps, 130
    // in all.
    for (float x = 880; x < 1280; x += 40)
        for (float y = 60; y < 800; y += 60) {
            // Raw events are used because TapObject aims at a named object, while these points
            // have none. Down and up get a frame each, so that the press is seen before the
            // release.
            for (auto kind : {RawPointerEvent::Kind::MouseDown, RawPointerEvent::Kind::MouseUp}) {
                RawPointerEvent e;
                e.kind = kind;
                e.window = {x, y};  // window pixels: the window is the output
                InputSystem::HandlePointer(e);
                TestDriver::RunFrames(1);
            }
            // Checked after each tap and fatal, so the message names the first point that got
            // through.
            ASSERT_FALSE(Hub().ClassicModeloading) << "a tap at " << x << ", " << y << " started play";
            ASSERT_FALSE(SlimeDataManager::SimpleClassicPlay);
        }
    // The panel in front still answers inside the area.
    ASSERT_TRUE(TestDriver::TapObject("LevelsBackButton"));
}

// --- Leaving the hub ---

struct LeaveCase {
    const char* what;
    // Runs inside the test body once the hub is up, so it may tap, wait and hold expectations of
    // its own.
    std::function<void()> press;
    // Either 3 or 39; the test also checks that the other one stays silent.
    int sound;
    const char* adKey;  // nullptr: none
    // A pointer to a member, read as Hub().*flag, because the destinations raise different flags
    // and one test body serves them all.
    bool ModeSelection::*flag;
    const char* scene;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.what;
}

class HubLeaveTest : public ModeSelectionTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(HubLeaveTest, PlaysItsSoundRaisesItsFlagAndLoadsItsSceneTenSecondsLater) {
    const LeaveCase& c = GetParam();
    // Makes the buttons of the cases exist: a save at 5 opens quest levels 1 to 4, and record 0
    // gives the slime list its one item.
    SavedGame(5);
    StoredSlime(0, "Color4", "Bee", "BeeTopping");
    EnterHub();
    c.press();
    // Fatal, because a tap that failed inside press has only left the helper, and the ten-second
    // wait would prove nothing.
    ASSERT_TRUE(Hub().loading) << "the button did not leave";
    EXPECT_TRUE(Hub().*c.flag);
    EXPECT_TRUE(Playing(c.sound));
    // Both tones would still be sounding this soon after the press, so a button that plays the
    // wrong one, or both, is caught.
    EXPECT_FALSE(Playing(c.sound == 3 ? 39 : 3));
    if (c.adKey) {
        EXPECT_TRUE(PlayerPrefs::HasKey(c.adKey));
    }
    EXPECT_TRUE(Hub().FadeImage->activeSelf());

    // 590 frames stay just short of the ten seconds, and the ten that follow complete 600.
    TestDriver::RunFrames(590);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
    // Needed for backFromAPanel, where the scene has the same name before and after, so the name
    // alone cannot show that the wait is still on.
    EXPECT_TRUE(Hub().loading);
    TestDriver::RunFrames(10);
    EXPECT_EQ(ActiveScene(), c.scene);
    // Back from a panel is a fresh hub.
    if (ModeSelection::instance) {
        // For the same case this proves that the hub was loaded again, since the old one still had
        // its flag up. Other destinations may have no hub left to ask.
        EXPECT_FALSE(Hub().loading);
    }
}

// The cases fall into two groups. The four that enter a mode with a break afterwards, makeASlime,
// painter, guess and photo, play 39 and store ModeSelectionAd; the rest play 3, and of those only
// home stores a key, MainMenuAd. Cases that need a panel open it first, which also lets its sound
// fade before the tap that counts.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HubLeaveTest,
    ::testing::Values(LeaveCase{"questMap",
                                [] {
                                    Open(&ModeSelection::TriviaChallengeClicked);
                                    Tap("PlayQuestButton");
                                },
                                3, nullptr, &ModeSelection::QuestModeloading, "QuestMainMenu"},
                      LeaveCase{"makeASlime",
                                [] {
                                    Open(&ModeSelection::CreateSlimeClicked);
                                    Tap("MakeSlimeButton");
                                },
                                39, "ModeSelectionAd", &ModeSelection::CreateModeloading, "MySlimeMode"},
                      LeaveCase{"classicLevel",
                                [] {
                                    Open(&ModeSelection::ClassicSlimelicked);
                                    Tap("ClassicLevel7");
                                    // Read straight after the tap, while the hub is still up; the
                                    // next scene gets the level through this static.
                                    EXPECT_EQ(GameManager::CurrentClassiclevel, 7);
                                    EXPECT_TRUE(SlimeDataManager::SimpleClassicPlay);
                                },
                                3, nullptr, &ModeSelection::ClassicModeloading, "ClassicMode"},
                      LeaveCase{"playedQuestLevel",
                                [] {
                                    Open(&ModeSelection::TriviaChallengeClicked);
                                    Tap("QuestLevel4");
                                    EXPECT_EQ(GameManager::CurrentSavedQuestlevel, 4);
                                    // Flag and scene are the same as for classicLevel, so this
                                    // static is what tells a replayed quest level from a plain
                                    // classic one.
                                    EXPECT_TRUE(SlimeDataManager::QuestLevelsClassicPlay);
                                },
                                3, nullptr, &ModeSelection::ClassicModeloading, "ClassicMode"},
                      LeaveCase{"createdSlime",
                                [] {
                                    Open(&ModeSelection::CreateSlimeClicked);
                                    Tap("CreatedSlime0");
                                    EXPECT_TRUE(SlimeDataManager::SlimeCreated_ClassicPlay);
                                    // Compares with the texture loaded by the stored name, so it
                                    // relies on Resources giving the same texture for the same
                                    // name.
                                    EXPECT_EQ(CreatedSlimeClassicPlay::instance->CurrentSlimeTexture,
                                              Resources::LoadTexture("Color4"));
                                    EXPECT_EQ(CreatedSlimeClassicPlay::instance->CurrentDecoration_PrefabName,
                                              "BeeTopping");
                                },
                                3, nullptr, &ModeSelection::CreatedSlimeClassicModeloading, "ClassicMode"},
                      LeaveCase{"painter", [] { Tap("FunPainterCard"); }, 39, "ModeSelectionAd",
                                &ModeSelection::SlimePainterModeloading, "SlimePainter"},
                      LeaveCase{"guess", [] { Tap("FunGuessCard"); }, 39, "ModeSelectionAd",
                                &ModeSelection::GuessSlimeModeloading, "GuessSlime"},
                      LeaveCase{"photo", [] { Tap("FunPhotoCard"); }, 39, "ModeSelectionAd",
                                &ModeSelection::SlimeMyImageModeloading, "SlimeImageMode"},
                      LeaveCase{"backFromAPanel",
                                [] {
                                    Open(&ModeSelection::ClassicSlimelicked);
                                    Tap("LevelsBackButton");
                                },
                                3, nullptr, &ModeSelection::ModeSelection_Loading, "ModeSelection"},
                      LeaveCase{"home", [] { Tap("HomeButton"); }, 3, "MainMenuAd",
                                &ModeSelection::MainMenu_Loading, "MainMenu"}),
    [](const auto& info) { return std::string(info.param.what); });

// --- Entering the hub ---

TEST_F(ModeSelectionTest, AFirstVisitHasNoAdBreakButEveryVisitAfterAModeButtonDoes) {
    EnterHub();
    // The key is missing on a new save, and a missing key means no break on entry.
    EXPECT_FALSE(AdBreakShown());
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::ModeSelectionAd));
    Tap("FunClassicCard");  // opens the classic panel: stores the key, with a break of its own
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::ModeSelectionAd));
    EXPECT_TRUE(AdBreakShown());

    Restart();
    // The stored key alone has to bring the break up now, as nothing has been tapped in this run.
    EnterHub();
    EXPECT_TRUE(AdBreakShown());
    EXPECT_FALSE(Hub().LevelsBackButton->activeSelf());  // the pager is in front
}

TEST_F(ModeSelectionTest, BackFromPlayingANewSlimeOpensMySlimesWithItsOwnBreakOnly) {
    // Makes the ordinary entry break due as well, so the hub has two reasons for a break at once
    // and has to settle on one.
    PlayerPrefs::SetInt(PrefKeys::ModeSelectionAd, 1);
    // These two flags are what the play scene leaves behind; they send the hub straight to the
    // slimes panel.
    SlimeDataManager::SlimeCreatedModePlayed = true;
    SlimeDataManager::SlimeMakingLetsPlay = true;
    EnterHub();
    EXPECT_TRUE(Hub().LevelsBackButton->activeSelf());
    EXPECT_FALSE(Hub().BackButton->activeSelf());
    EXPECT_TRUE(AdBreakShown());
    // Both flags are used up on entry, otherwise the next visit would open the panel again instead
    // of the pager.
    EXPECT_FALSE(SlimeDataManager::SlimeCreatedModePlayed);
    EXPECT_FALSE(SlimeDataManager::SlimeMakingLetsPlay);
    // Gives the panel a second to slide in before its position is measured.
    TestDriver::RunFrames(60);
    Vector2 panel;
    ASSERT_TRUE(TestDriver::ScreenPositionOf(GameObject::Find("MakeSlimeButton"), panel));
    EXPECT_NEAR(panel.x, Screen::width / 2.f, 1.f);  // slid in over the pager
}

TEST_F(ModeSelectionTest, StartClearsTheChoicesLeftOverFromTheLastScene) {
    // Statics outlive a scene change. A choice left raised would stand beside the one made by the
    // next tap, and the classic scene would find two at once.
    SlimeDataManager::SlimeCreated_ClassicPlay = true;
    SlimeDataManager::SimpleClassicPlay = true;
    SlimeDataManager::QuestLevelsClassicPlay = true;
    SlimeDataManager::ClassicGamePlay = true;
    SlimeDataManager::QuestMainMenuLoading = true;
    EnterHub();
    EXPECT_FALSE(SlimeDataManager::SlimeCreated_ClassicPlay);
    EXPECT_FALSE(SlimeDataManager::SimpleClassicPlay);
    EXPECT_FALSE(SlimeDataManager::QuestLevelsClassicPlay);
    EXPECT_FALSE(SlimeDataManager::ClassicGamePlay);
    EXPECT_FALSE(SlimeDataManager::QuestMainMenuLoading);
}

TEST_F(ModeSelectionTest, ShowsTheStoredCoins) {
    SavedGame(1);
    PlayerPrefs::SetInt(PrefKeys::Coins, 2450);
    EnterHub();
    EXPECT_EQ(Hub().CoinsText_ModeSelection->GetComponent<Text>()->text, "2450");
}

// --- The player's slimes ---

TEST_F(ModeSelectionTest, ListsTheStoredSlimesNewestFirstAndOnlyTheNewestBounces) {
    SavedGame(1);
    // Child i must show record 2 - i: the colours are stored as 3, 7, 12 and expected as 12, 7, 3.
    StoredSlime(0, "Color3", "Bee", "BeeTopping");
    StoredSlime(1, "Color7", "Cat", "CatTopping");
    StoredSlime(2, "Color12", "Owl", "OwlTopping");
    EnterHub();
    ASSERT_EQ(Hub().MySlimeModeScroll_Content->transform->childCount(), 3);
    const char* colours[] = {"Color12", "Color7", "Color3"};
    const char* decorations[] = {"Owl", "Cat", "Bee"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* item = Hub().MySlimeModeScroll_Content->transform->GetChild(i)->gameObject;
        // The number in the name is the place in the list, not the record: CreatedSlime0 is the
        // newest slime, here record 2.
        EXPECT_EQ(item->name, "CreatedSlime" + std::to_string(i));
        GameObject* card = item->transform->GetChild(0)->gameObject;
        // The first picture is the slime and the four after it repeat the decoration, so the order
        // of the children matters to the loop below.
        auto pictures = card->transform->GetChild(0)->gameObject->GetComponentsInChildren<RawImage>();
        ASSERT_EQ(pictures.size(), 5u);
        EXPECT_EQ(pictures[0]->texture->name, colours[i]);
        for (int d = 1; d < 5; ++d)
            EXPECT_EQ(pictures[static_cast<size_t>(d)]->texture->name, decorations[i]);
        // The pick handler took this item's own pictures, not the template's.
        auto* pick = card->GetComponent<CreateSlimeType>();
        EXPECT_EQ(pick->CurrentSlimeTexture->name, colours[i]);
        EXPECT_EQ(pick->CurrentDecorationTexture->name, decorations[i]);
        EXPECT_EQ(pick->CurrentDecorationPrefabName, std::string(decorations[i]) + "Topping");
        EXPECT_EQ(card->GetComponent<Animator>()->enabled(), i == 0);
    }
    // Sound 22 goes with the newest slime's bounce, and stays silent when the list is empty.
    EXPECT_TRUE(Playing(22));
    EXPECT_FALSE(GameObject::Find("NoSlimesYet"));
    EXPECT_TRUE(GameObject::Find("MySlimesHint"));  // there is something to tap
}

TEST_F(ModeSelectionTest, ARecordThatDoesNotResolveIsLeftOutAndTheRestStayInStep) {
    SavedGame(1);
    // Record 1 fails by its colour and record 2 by its decoration, so each kind of missing picture
    // is tried between two good records.
    StoredSlime(0, "Color3", "Bee", "BeeTopping");
    StoredSlime(1, "NoSuchColour", "Cat", "CatTopping");
    StoredSlime(2, "Color12", "NoSuchTopping", "OwlTopping");
    StoredSlime(3, "Color5", "Panda", "PandaTopping");
    EnterHub();
    ASSERT_EQ(Hub().MySlimeModeScroll_Content->transform->childCount(), 2);
    auto pick = [](int i) {
        return Hub()
            .MySlimeModeScroll_Content->transform->GetChild(i)
            ->GetChild(0)
            ->gameObject->GetComponent<CreateSlimeType>();
    };
    // Colour, decoration and prefab name must come from one record. If each list were filtered by
    // itself, the colours would be 5, 12, 3 and the toppings Panda, Cat, Bee, and the second card
    // would pair Color12 with Cat instead of Color3 with Bee.
    EXPECT_EQ(pick(0)->CurrentSlimeTexture->name, "Color5");
    EXPECT_EQ(pick(0)->CurrentDecorationPrefabName, "PandaTopping");
    EXPECT_EQ(pick(1)->CurrentSlimeTexture->name, "Color3");
    EXPECT_EQ(pick(1)->CurrentDecorationPrefabName, "BeeTopping");
}

TEST_F(ModeSelectionTest, NoStoredSlimesShowNothingAndPlayNothing) {
    SavedGame(1);
    EnterHub();
    EXPECT_EQ(Hub().MySlimeModeScroll_Content->transform->childCount(), 0);
    // The hub's own list must be as empty as the scroll content, so that nothing reaches for a
    // newest slime that is not there.
    EXPECT_TRUE(Hub().MyCreatedSlimes.empty());
    EXPECT_FALSE(Playing(22));
    EXPECT_TRUE(GameObject::Find("NoSlimesYet"));
    EXPECT_FALSE(GameObject::Find("MySlimesHint"));  // nothing to tap yet: only the empty hint
}

TEST_F(ModeSelectionTest, TheLevelListsMakeTheirEntranceOnlyInTheFirstRun) {
    EnterHub();  // a fresh save: the first run
    ASSERT_TRUE(GameManager::QuestLevel_ScrollContentOnce);
    // Called directly and not through Open, whose 200 frames could outlast the entrance that is
    // checked below.
    Hub().TriviaChallengeClicked();
    TestDriver::RunFrames(50);  // the panel has landed
    // The quest list uses up its flag when it makes its entrance; the classic list keeps its own
    // until its panel is opened.
    EXPECT_FALSE(GameManager::QuestLevel_ScrollContentOnce);
    EXPECT_TRUE(GameManager::ClassicLevel_ScrollContentOnce);
    EXPECT_TRUE(TweenAnimations::IsPlaying(Hub().SlimeLevelsMode_Contents[0].get(), "ScrollViewItems"));
    // A fresh save has no slimes, so here the sound can come only from the list's entrance.
    EXPECT_TRUE(Playing(22));

    Restart();
    EnterHub();
    // Already false before the panel opens: the stored first launch decides this, not a static
    // left from the earlier run.
    EXPECT_FALSE(GameManager::QuestLevel_ScrollContentOnce);
    Hub().TriviaChallengeClicked();
    TestDriver::RunFrames(50);
    EXPECT_FALSE(TweenAnimations::IsPlaying(Hub().SlimeLevelsMode_Contents[0].get(), "ScrollViewItems"));
}

TEST_F(ModeSelectionTest, RateUsOpensTheStorePageOfTheGame) {
    EnterHub();
    // The rate button is on the shop page, the last of the six, so the pager has to glide there
    // before it can be tapped.
    Pager().SlideTo(5);
    TestDriver::RunFrames(150);
    Tap("RateButton");
    // Exactly one page must open, and the check also guards the index below.
    ASSERT_EQ(Browser::opened.size(), 1u);
    EXPECT_EQ(Browser::opened[0], GameLinks::kStoreDetailsPage + DeviceInfo::ApplicationIdentifier());
}

// --- Modes not built yet ---

TEST_F(ModeSelectionTest, EveryWayOutArrivesAtASceneAndAComingSoonSceneLeadsStraightHome) {
    // Loading a scene by an unknown name would fail only after the ten-second wait, so the names
    // are checked here at once.
    for (const char* scene : {"QuestMainMenu", "MySlimeMode", "ClassicMode", "SlimePainter", "GuessSlime",
                              "SlimeImageMode", "ModeSelection", "MainMenu"})
        EXPECT_TRUE(SceneManager::Exists(scene)) << scene;
    Enter("GuessSlime");
    // Decided at run time by the placeholder's card, so the test steps aside once the scene no
    // longer has one.
    if (!GameObject::Find("ComingSoonCard")) GTEST_SKIP() << "the mode has its real scene now";
    EXPECT_EQ(GameObject::Find("Heading")->GetComponent<Text>()->text, "Guess the colour");
    Tap("HomeButton");
    // One frame is enough, because the way back from the placeholder has no ten-second transition.
    TestDriver::RunFrames(1);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

// --- Settings ---

// The back key does what the back button in view does: out of a mode panel, else home.
TEST_F(ModeSelectionTest, TheBackKeyLeavesAModePanelElseGoesHome) {
    SavedGame(1);
    EnterHub();
    EXPECT_TRUE(SceneKit::SceneShell::Current()->Back());
    EXPECT_TRUE(Hub().MainMenu_Loading);
    // The two exits exclude each other, so the flag of the other one is checked as well.
    EXPECT_FALSE(Hub().ModeSelection_Loading);
    EXPECT_TRUE(Hub().FadeImage->activeSelf());

    Restart();
    SavedGame(1);
    EnterHub();
    // With a panel in front the same key must now take the other exit.
    Open(&ModeSelection::ClassicSlimelicked);
    EXPECT_TRUE(SceneKit::SceneShell::Current()->Back());
    EXPECT_TRUE(Hub().ModeSelection_Loading);
    EXPECT_FALSE(Hub().MainMenu_Loading);
    // One frame past the ten seconds. The scene name is the same before and after, so the back
    // button below shows that the hub was really loaded again.
    TestDriver::RunFrames(10 * 60 + 1);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
    EXPECT_FALSE(Hub().LevelsBackButton->activeSelf());  // a fresh hub, the pager in front
}

TEST_F(ModeSelectionTest, TheBackKeyClosesTheSettingsPopupAndStaysInTheHub) {
    SavedGame(1);
    EnterHub();
    Tap("SettingsButton");
    ASSERT_TRUE(Hub().SettingPopup->activeSelf());
    EXPECT_TRUE(SceneKit::SceneShell::Current()->Back());
    EXPECT_FALSE(Hub().SettingPopup->activeSelf());
    // The popup must use up the key; if it went on to the hub as well, the way home would start
    // behind the closing popup.
    EXPECT_FALSE(Hub().loading);
    EXPECT_FALSE(Hub().FadeImage->activeSelf());
}

TEST_F(ModeSelectionTest, SettingsPopupShowsTheStoredVibrationAndSetsTheRunSwitch) {
    SavedGame(1);
    PlayerPrefs::SetString(PrefKeys::Vibration, PrefKeys::VibrationOff);
    // Starts out opposite to the stored value, so the last check can pass only if the hub copied
    // the setting over.
    QuestChallengesData::SlimeVibration = true;
    EnterHub();
    Tap("SettingsButton");
    EXPECT_TRUE(Hub().SettingPopup->activeSelf());
    // Button 0 stands for on and 1 for off, and just the one that matches the setting is shown.
    EXPECT_FALSE(Hub().VibrationButtons[0]->activeSelf());
    EXPECT_TRUE(Hub().VibrationButtons[1]->activeSelf());
    EXPECT_FALSE(QuestChallengesData::SlimeVibration);
}

// On every phone shape each page's buttons keep to its panel's face, clear of the rim and of each
// other, and the quest panel's level line stays on its button's face above the pill's lower lip.
class HubLayoutTest : public ModeSelectionTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HubLayoutTest, PageButtonsKeepToTheirPanelsFace) {
    // The screen size has to be set before the hub loads, as the panels are laid out for it.
    SetScreen(GetParam().first, GetParam().second);
    SavedGame(7);
    EnterHub();
    for (const char* name : {"FunPanel", "MySlimesPanel", "QuestPagePanel", "ShopPanel"}) {
        SCOPED_TRACE(name);
        GameObject* panel = GameObject::Find(name);
        ASSERT_NE(panel, nullptr);
        const Rect face = ScreenBoxes::Of(panel);
        // The margin grows with the panel: a face 600 pixels wide keeps its buttons 33 pixels from
        // the edge, so one share serves each screen size.
        ScreenBoxes::ExpectButtonsApartInside(panel, face, face.width * 0.055f, 1.f);
    }
    const Rect play = ScreenBoxes::Of(GameObject::Find("PlayQuestButton"));
    const Rect line = ScreenBoxes::Of(GameObject::Find("NextLevel"));
    // The lower 14 percent of the button is its lip, so on a button 100 pixels high the text must
    // start at least 14 pixels above the bottom.
    EXPECT_GE(line.yMin(), play.yMin() + play.height * 0.14f);  // screen y grows upwards
}

// Three sizes are about 9:16, from small to large, and 1080 by 2340 is the tall shape, where spare
// height could pull the layout apart.
INSTANTIATE_TEST_SUITE_P(Screens, HubLayoutTest,
                         ::testing::Values(std::pair{750, 1334}, std::pair{1080, 2340}, std::pair{450, 800},
                                           std::pair{1080, 1920}),
                         [](const auto& info) {
                             // Gives names such as 750x1334, which hold only letters and digits as
                             // GoogleTest requires.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
