/*
 * Drives a scene holder's pick handlers and checks what comes out: the colour sent to the touch
 * controller, the decoration effect sent to the slime, and the notices sent to the quest and
 * making modes. The fixture swaps the shared route table for recorders that append to one list, so
 * a single comparison proves both which calls happened and their order. Routes and mode flags are
 * shared beyond a single scene, so they are set before each test and put back after it. One test
 * restores two default routes to reach real components, and the last test covers the parser for
 * colour codes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "state/ColorCode.h"
#include "state/SlimeDataManager.h"
#include "state/SlimeModeRoutes.h"
#include "support/EngineFixture.h"

namespace {

// An empty Render makes the class concrete, so the slime can carry a renderer whose material is
// inspected without drawing anything.
struct TestRenderer : Renderer {
    void Render(const Camera&) override {}
};

// Scales each byte to the 0 to 1 range with full alpha; 0x80, for example, becomes 128/255, about
// 0.502.
Color Bytes(uint8_t r, uint8_t g, uint8_t b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1.f};
}

// A scene holder with a slime and a touch controller object, and routes that write down every call
// in order, so the tests see which mode heard about a pick and in which order.
class SlimeDataManagerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The flags are static, so values left by an earlier test would otherwise decide which
        // dispatches happen here.
        SlimeDataManager::ResetAllFlags();
        auto& r = SlimeModeRoutes::Get();
        // The whole table is copied before any route is replaced, because r refers to the shared
        // one.
        saved = r;
        r.setTouchColor = [this](GameObject* o, Color c) {
            calls.push_back("colour:" + o->name);
            touch = c;
        };
        // An entry packs every argument except the colour-free object pointer, which is written as
        // its name: effect:Slime:2:Bee:100:part means number 2, prefab Bee, count 100 and full
        // false.
        r.setDecorationEffect = [this](GameObject* o, int n, const std::string& prefab, int count,
                                       bool full) {
            calls.push_back("effect:" + o->name + ":" + std::to_string(n) + ":" + prefab + ":" +
                            std::to_string(count) + (full ? ":full" : ":part"));
        };
        r.questSlimeColorClicked = [this] { calls.push_back("quest colour"); };
        r.questDecorationIconClicked = [this] { calls.push_back("quest decoration"); };
        r.makingSlimeColorClicked = [this] { calls.push_back("making colour"); };
        r.makingSlimeTypeClicked = [this] { calls.push_back("making kind"); };
        r.makingDecorationIconClicked = [this] { calls.push_back("making decoration"); };

        slime = GameObject::Create("Slime");
        slime->AddComponent<TestRenderer>();
        controller = GameObject::Create("SlimeController");
        holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
        holder->CurrentSlime = slime;
        holder->SlimeController = controller;
    }
    void TearDown() override {
        // The recorders capture this fixture, so they must leave the shared table before the
        // fixture is destroyed.
        SlimeModeRoutes::Get() = saved;
        SlimeDataManager::ResetAllFlags();
        EngineFixture::TearDown();
    }

    SlimeModeRoutes saved;
    std::vector<std::string> calls;
    // Starts at a half-transparent grey that no test expects, so a colour that never arrived
    // cannot pass for one that did.
    Color touch{0.5f, 0.5f, 0.5f, 0.5f};
    GameObject* slime = nullptr;
    GameObject* controller = nullptr;
    SlimeDataManager* holder = nullptr;
};

// Zero and negative indices give white, while positive ones select a listed colour. Paint index 9
// is also white, but as a listed entry rather than through the rule for zero and below.
TEST_F(SlimeDataManagerTest, EveryPaletteGivesItsListedColourAndWhiteAtZeroOrBelow) {
    enum Palette { main, create, paint, rainbow };
    const char* names[] = {"main", "create", "paint", "rainbow"};
    struct Case {
        Palette palette;
        int index;
        Color expected;
    };
    const Case cases[] = {
        {main, 0, Color::white()},
        {main, -1, Color::white()},
        {main, 1, Bytes(0x6F, 0x00, 0xF8)},
        {main, 4, Bytes(0x60, 0x2A, 0x00)},
        {main, 9, Bytes(0x41, 0x0C, 0x05)},
        {main, 10, Bytes(0, 0, 0)},
        {main, 14, Bytes(0xF6, 0xFF, 0xD7)},
        {main, 19, Bytes(0x00, 0xFF, 0xF0)},
        {create, 0, Color::white()},
        {create, -7, Color::white()},
        {create, 1, Bytes(0x87, 0xCE, 0xEB)},
        {create, 2, Bytes(0xCB, 0xC3, 0xE3)},
        {create, 5, Bytes(0xF4, 0xC2, 0xC2)},
        {create, 6, Bytes(0xD4, 0xF1, 0xF9)},
        {paint, 0, Color::white()},
        {paint, 1, Bytes(0xFF, 0, 0)},
        {paint, 5, Bytes(0xB9, 0x5B, 0x2B)},
        {paint, 9, Color::white()},
        {paint, 13, Bytes(0x7D, 0x7D, 0x7D)},
        {rainbow, -1, Color::white()},
        {rainbow, 2, Bytes(0xFF, 0x7F, 0x00)},
        {rainbow, 6, Bytes(0x4B, 0x00, 0x82)},
        {rainbow, 7, Bytes(0x8F, 0x00, 0xFF)},
    };
    for (const Case& c : cases) {
        // Clearing first keeps the previous case's colour from satisfying this one. Even the black
        // at main index 10 differs from clear, because its alpha is 1.
        touch = Color::clear();
        switch (c.palette) {
            case main:
                holder->SlimeColorClicked(c.index);
                break;
            case create:
                holder->CreateSlime_AddColor(c.index);
                break;
            case paint:
                holder->SlimePaintColorClicked(c.index);
                break;
            case rainbow:
                holder->RainbowSlimePaintColorClicked(c.index);
                break;
        }
        EXPECT_EQ(touch, c.expected) << names[c.palette] << " palette, index " << c.index;
    }
}

// Each index is the first one past its palette: the last valid ones are 19, 6, 13 and 7. Quest
// mode is on so that a dispatch made before the range check would show up in the list.
TEST_F(SlimeDataManagerTest, AnIndexPastAPaletteEndFailsThatCallOnly) {
    holder->QuestMode = true;
    EXPECT_THROW(holder->SlimeColorClicked(20), IndexOutOfRangeError);
    EXPECT_THROW(holder->CreateSlime_AddColor(7), IndexOutOfRangeError);
    EXPECT_THROW(holder->SlimePaintColorClicked(14), IndexOutOfRangeError);
    EXPECT_THROW(holder->RainbowSlimePaintColorClicked(8), IndexOutOfRangeError);
    EXPECT_TRUE(calls.empty());  // neither a colour nor a dispatch
    // The same holder then accepts the last valid index, which shows that the failed calls left it
    // usable.
    holder->SlimeColorClicked(19);
    EXPECT_EQ(calls, (std::vector<std::string>{"colour:SlimeController", "quest colour"}));
}

// White for index 0 is an ordinary pick, not an early return: the quest mode is still told, after
// the colour has been sent.
TEST_F(SlimeDataManagerTest, ColourPickAtIndexZeroStillDispatchesToTheRunningMode) {
    holder->QuestMode = true;
    holder->SlimeColorClicked(0);
    EXPECT_EQ(touch, Color::white());
    EXPECT_EQ(calls, (std::vector<std::string>{"colour:SlimeController", "quest colour"}));
}

// The modes are tested independently, not as alternatives. A decoration pick sends the effect
// twice, with count 100 before the two mode notices and 70 after them, so the order of the list
// matters here.
TEST_F(SlimeDataManagerTest, AHolderWithQuestAndMakingSetDispatchesToBothQuestFirst) {
    holder->QuestMode = true;
    holder->MySlimeMode = true;
    // Without this flag the making mode would not hear the colour pick.
    SlimeDataManager::ColorIconClicked = true;
    holder->SlimeColorClicked(3);
    holder->SlimeDecorationClicked(2, "Bee", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"colour:SlimeController", "quest colour", "making colour",
                                               "effect:Slime:2:Bee:100:part", "quest decoration",
                                               "making decoration", "effect:Slime:2:Bee:70:part"}));
}

TEST_F(SlimeDataManagerTest, MakingHearsAColourOnlyRightAfterAColourItemClick) {
    holder->MySlimeMode = true;
    holder->SlimeColorClicked(7);
    holder->AddWhiteColor();
    holder->CreateSlime_AddColor(1);
    // The parentheses build three copies of one string: each pick coloured the finger, and none
    // reached the making mode.
    EXPECT_EQ(calls, (std::vector<std::string>(3, "colour:SlimeController")));
    EXPECT_EQ(touch, Bytes(0x87, 0xCE, 0xEB));

    calls.clear();
    // The flag is set once but both following picks dispatch, so a pick does not use it up.
    SlimeDataManager::ColorIconClicked = true;
    holder->AddWhiteColor();
    EXPECT_EQ(touch, Color::white());
    holder->CreateSlime_AddColor(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"colour:SlimeController", "making colour",
                                               "colour:SlimeController", "making colour"}));
}

// Of the six picks only four leave an entry: the main palette, paint, rainbow and guess. The kind
// and decoration picks leave none, so with neither quest nor making set a decoration does not even
// send its effect.
TEST_F(SlimeDataManagerTest, ClassicPaintAndGuessPicksOnlyColourTheFinger) {
    holder->ClassicMode = true;
    holder->SlimeColorClicked(2);
    holder->SlimeTypeClicked();
    holder->SlimeDecorationClicked(1, "Cat", nullptr);
    holder->QuestMode = true;  // the painter's palettes never dispatch, whatever the scene
    holder->SlimePaintColorClicked(3);
    holder->RainbowSlimePaintColorClicked(4);
    const Color guess{0.2f, 0.4f, 0.6f, 0.8f};
    holder->GuessSlimeColorChangeClicked(guess);
    EXPECT_EQ(calls, (std::vector<std::string>(4, "colour:SlimeController")));
    EXPECT_EQ(touch, guess);  // taken as it is, alpha included
}

// The first click, with only quest set, records nothing; the single entry comes from the second,
// after making is switched on too.
TEST_F(SlimeDataManagerTest, KindPickReachesOnlySlimeMaking) {
    holder->QuestMode = true;
    holder->SlimeTypeClicked();
    holder->MySlimeMode = true;
    holder->SlimeTypeClicked();
    EXPECT_EQ(calls, (std::vector<std::string>{"making kind"}));
}

// The object checks come before any dispatch, so the quest mode hears nothing about a pick that
// failed.
TEST_F(SlimeDataManagerTest, MissingSceneObjectsFailTheCallAndLeaveTheFlagsAlone) {
    holder->QuestMode = true;
    SlimeDataManager::ColorIconClicked = true;
    holder->SlimeController = nullptr;
    EXPECT_THROW(holder->SlimeColorClicked(1), NullReferenceError);
    holder->CurrentSlime = nullptr;
    EXPECT_THROW(holder->SlimeDecorationClicked(1, "Cat", nullptr), NullReferenceError);
    EXPECT_THROW(holder->ChangeSlimeTexture(nullptr), NullReferenceError);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(SlimeDataManager::ColorIconClicked);
}

TEST_F(SlimeDataManagerTest, AnUninstalledRouteIsLoggedOnceAndTheRestOfTheCallGoesOn) {
    // Assigning nullptr empties the route, as if no mode had installed it.
    SlimeModeRoutes::Get().questSlimeColorClicked = nullptr;
    holder->QuestMode = true;
    holder->MySlimeMode = true;
    SlimeDataManager::ColorIconClicked = true;
    holder->SlimeColorClicked(1);
    holder->SlimeColorClicked(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"colour:SlimeController", "making colour",
                                               "colour:SlimeController", "making colour"}));
    // Two picks hit the empty route but give one log entry, so repeated clicks do not flood the
    // log.
    EXPECT_EQ(LoggedCount("quest colour pick"), 1);
}

TEST_F(SlimeDataManagerTest, ChangeSlimeTextureSetsTheSlimeMaterialsMainTexture) {
    auto tex = std::make_shared<Texture>(2, 2);
    holder->ChangeSlimeTexture(tex);
    // Comparing shared pointers checks that the material holds this very texture, not an equal
    // copy.
    EXPECT_EQ(slime->GetComponent<Renderer>()->material->mainTexture, tex);
    holder->CurrentSlime = controller;  // an object without a renderer
    EXPECT_THROW(holder->ChangeSlimeTexture(tex), NullReferenceError);
}

TEST_F(SlimeDataManagerTest, WithoutReplacementsPicksReachTheRealTouchControllerAndSlimeGrid) {
    auto& r = SlimeModeRoutes::Get();
    // Only the colour and effect routes go back to their defaults. The quest recorders stay, so
    // the list ends up with quest entries alone.
    const auto defaults = SlimeModeRoutes::Defaults();
    r.setTouchColor = defaults.setTouchColor;
    r.setDecorationEffect = defaults.setDecorationEffect;
    // This local hides the fixture's colour of the same name, which the default route does not
    // write; the result is read from the component instead.
    auto* touch = controller->AddComponent<SlimeController>();
    slime->AddComponent<VectorGrid>();
    holder->QuestMode = true;
    holder->SlimeColorClicked(7);
    EXPECT_EQ(touch->m_color, Bytes(0xF3, 0x00, 0x00));
    holder->SlimeDecorationClicked(3, "Bee", nullptr);
    EXPECT_NE(GameObject::Find("Effect"), nullptr);  // the grid's decoration holder
    EXPECT_EQ(calls, (std::vector<std::string>{"quest colour", "quest decoration"}));

    // An object without the component fails the call before any dispatch.
    holder->SlimeController = slime;
    // With the two objects swapped, each slot holds one that lacks the component its route needs.
    // The list staying at two entries shows that neither failed call reached the quest mode.
    holder->CurrentSlime = controller;
    EXPECT_THROW(holder->SlimeColorClicked(1), NullReferenceError);
    EXPECT_THROW(holder->SlimeDecorationClicked(1, "Bee", nullptr), NullReferenceError);
    EXPECT_EQ(calls.size(), 2u);
}

// A newer holder replaces the older as the instance, and shutting the engine down leaves the
// reference empty, while a static flag keeps its value.
TEST_F(SlimeDataManagerTest, TheLastHolderCreatedIsTheInstanceUntilItsSceneGoes) {
    EXPECT_EQ(SlimeDataManager::instance.get(), holder);
    auto* second = GameObject::Create("Second")->AddComponent<SlimeDataManager>();
    EXPECT_EQ(SlimeDataManager::instance.get(), second);
    EXPECT_TRUE(second->SlimeColorClicked_ID.empty());
    SlimeDataManager::QuestLevel_StartColoring = true;
    Engine::Shutdown();
    EXPECT_FALSE(SlimeDataManager::instance);
    EXPECT_TRUE(SlimeDataManager::QuestLevel_StartColoring);  // flags outlive every scene
}

TEST_F(SlimeDataManagerTest, ResetPointsClearExactlyTheirOwnFlags) {
    auto setAll = [] {
        for (bool* f : {&SlimeDataManager::ClearGlueItem, &SlimeDataManager::StirSound,
                        &SlimeDataManager::ColorIconClicked, &SlimeDataManager::SlimeTouchWorking_CreateMode,
                        &SlimeDataManager::EnableSlimeSound, &SlimeDataManager::SlimeTouchWorking_QuestMode,
                        &SlimeDataManager::SimpleClassicPlay, &SlimeDataManager::SlimeCreatedModePlayed,
                        &SlimeDataManager::ClassicGamePlay, &SlimeDataManager::QuestMainMenuLoading,
                        &SlimeDataManager::GuessSlimeProgressEnabled})
            *f = true;
    };
    // Every flag starts true, so a reset that touches too much shows as clearly as one that misses
    // a flag.
    setAll();
    SlimeDataManager::ResetMakingFlags();
    EXPECT_FALSE(SlimeDataManager::ClearGlueItem || SlimeDataManager::StirSound ||
                 SlimeDataManager::ColorIconClicked || SlimeDataManager::SlimeTouchWorking_CreateMode ||
                 SlimeDataManager::EnableSlimeSound);
    EXPECT_TRUE(SlimeDataManager::SlimeTouchWorking_QuestMode && SlimeDataManager::SimpleClassicPlay &&
                SlimeDataManager::ClassicGamePlay && SlimeDataManager::GuessSlimeProgressEnabled);

    // Set again because the making reset cleared EnableSlimeSound and ClearGlueItem, which the hub
    // reset is expected to leave true.
    setAll();
    SlimeDataManager::ResetHubFlags();
    EXPECT_FALSE(SlimeDataManager::SimpleClassicPlay || SlimeDataManager::SlimeCreatedModePlayed ||
                 SlimeDataManager::ClassicGamePlay || SlimeDataManager::QuestMainMenuLoading);
    // The hub leaves the touch sound switch as the last drag tool left it.
    EXPECT_TRUE(SlimeDataManager::EnableSlimeSound && SlimeDataManager::ClearGlueItem &&
                SlimeDataManager::SlimeTouchWorking_QuestMode);
}

TEST(ColorCodeTest, HtmlCodesParseAndBadOnesGiveTransparentBlackLoggedOnce) {
    std::vector<std::string> warnings;
    // Messages logged once are remembered across tests, so the memory is cleared first; otherwise
    // a code already reported would be missing from the count.
    Log::ForgetOnce();
    Log::SetSink([&](LogLevel level, const std::string& text) {
        if (level >= LogLevel::Warn) warnings.push_back(text);
    });
    EXPECT_EQ(ColorFromCode("#FF8000"), Bytes(0xFF, 0x80, 0x00));
    // Lowercase digits are accepted, and an eighth-digit form carries alpha in its last pair: 40
    // gives 64/255, about 0.25.
    EXPECT_EQ(ColorFromCode("#ff800040"), (Color{1.f, 0x80 / 255.f, 0.f, 0x40 / 255.f}));
    // The seven bad forms are an empty code, a missing hash, a non-hex letter, a plain word, and
    // lengths of 4, 7 and 10 digits.
    for (const char* bad : {"", "FF8000", "#FF80", "#GG8000", "#FF8000A", "#FF8000AA00", "red"})
        EXPECT_EQ(ColorFromCode(bad), Color::clear()) << '"' << bad << '"';
    // Repeating a code already reported adds no eighth warning, so the once-only rule applies per
    // code. The exact count also shows that the two valid codes logged nothing.
    ColorFromCode("red");
    EXPECT_EQ(warnings.size(), 7u);
    // The sink refers to a local vector, so it must be removed before the test returns.
    Log::SetSink(nullptr);
}

}  // namespace
