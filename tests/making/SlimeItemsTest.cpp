/*
 * Checks what a click on a kind, colour or decoration item does: its fields are copied to the
 * SlimeDataManager holder, and the scene hears of the pick through the callbacks in
 * SlimeModeRoutes. The fixture replaces those callbacks with ones that write to a list, so tests
 * can compare the copied fields and also the order of the calls. The mode flags on the holder
 * decide which callbacks are expected. Routes and step flags are shared by the whole program, so
 * the fixture resets the flags and puts the routes back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "making/QuestSlimeColorType.h"
#include "making/QuestSlimeDecorationType.h"
#include "making/QuestSlimeType.h"
#include "making/SlimeMakingGamePlay.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "state/SlimeDataManager.h"
#include "state/SlimeModeRoutes.h"
#include "support/EngineFixture.h"

namespace {

// Tests compare the texture pointers and never the pixels, so the smallest of sizes will do.
std::shared_ptr<Texture> Named(const std::string& name) {
    auto t = std::make_shared<Texture>(2, 2);
    t->name = name;
    return t;
}

// A holder for a making or a quest scene, with routes that write down what heard of each pick.
class SlimeItemsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The flags are static and would otherwise carry over from whichever test ran before.
        SlimeDataManager::ResetAllFlags();
        auto& r = SlimeModeRoutes::Get();
        // Copies the whole set before any entry is replaced; r is a reference, so the lines below
        // change the shared routes themselves.
        saved = r;
        r.setTouchColor = [this](GameObject*, Color c) { touch = c; };
        // Writes number, prefab and count into one string, such as "effect 4 Bee x70", so a single
        // comparison covers all three.
        r.setDecorationEffect = [this](GameObject*, int n, const std::string& prefab, int count, bool) {
            calls.push_back("effect " + std::to_string(n) + " " + prefab + " x" + std::to_string(count));
        };
        r.makingSlimeTypeClicked = [this] { calls.push_back("making kind"); };
        r.makingSlimeColorClicked = [this] {
            // The flag is read while the callback runs, so " armed" appears only if the item
            // raised it before calling.
            calls.push_back(std::string("making colour") +
                            (SlimeDataManager::ColorIconClicked ? " armed" : ""));
        };
        r.makingDecorationIconClicked = [this] { calls.push_back("making decoration"); };
        r.questSlimeColorClicked = [this] { calls.push_back("quest colour"); };
        r.questDecorationIconClicked = [this] { calls.push_back("quest decoration"); };
        holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
        holder->CurrentSlime = GameObject::Create("VectorGrid");
        holder->SlimeController = GameObject::Create("SlimeController");
    }
    void TearDown() override {
        // The replaced callbacks capture this fixture, so they must be gone before it is
        // destroyed.
        SlimeModeRoutes::Get() = saved;
        SlimeDataManager::ResetAllFlags();
        EngineFixture::TearDown();
    }
    template <class T>
    T* Item() {
        return GameObject::Create("Item")->AddComponent<T>();
    }

    SlimeModeRoutes saved;
    std::vector<std::string> calls;
    // A grey that no test expects, so a touch colour that was never set can't pass for the right
    // one.
    Color touch{0.5f, 0.5f, 0.5f, 0.5f};
    SlimeDataManager* holder = nullptr;
};

struct KindCase {
    const char* name;
    bool clear, white, classic, mix;
};

class SlimeKindItemTest : public SlimeItemsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SlimeKindItemTest, RaisesOnlyTheKindFlagsItNamesAndRoutesThePick) {
    const KindCase& c = GetParam();
    holder->MySlimeMode = true;
    auto* making = GameObject::Create("SlimeMakingGamePlay")->AddComponent<SlimeMakingGamePlay>();
    // Cases whose own mix flag is false still expect this to be true at the end.
    making->MixType = true;  // raised earlier: an item never lowers a flag
    // The controller installs its own route when it wakes; listen in its place.
    SlimeModeRoutes::Get().makingSlimeTypeClicked = [this] { calls.push_back("making kind"); };
    auto* kind = Item<QuestSlimeType>();
    kind->SlimeTypeID = c.name;
    kind->SlimeTypeTexture = std::make_shared<Sprite>();
    kind->ClearGlue = c.clear, kind->WhiteGlue = c.white, kind->ClassicGlue = c.classic,
    kind->MixGlue = c.mix;

    kind->OnClickSlimeType();

    EXPECT_EQ(making->ClearGlueType, c.clear);
    EXPECT_EQ(making->WhiteGlueType, c.white);
    EXPECT_EQ(making->ClassicType, c.classic);
    EXPECT_TRUE(making->MixType);
    EXPECT_EQ(holder->SlimeTypeClicked_ID, c.name);
    EXPECT_EQ(holder->SlimeTypeClicked_Texture, kind->SlimeTypeTexture);
    // Comparing the whole list also shows that the pick was routed exactly once and to no other
    // mode.
    EXPECT_EQ(calls, (std::vector<std::string>{"making kind"}));
}

// The first four cases raise one flag each, so a mix-up between two flags shows. "Nothing" raises
// none, yet its pick must still be recorded and routed.
INSTANTIATE_TEST_SUITE_P(Kinds, SlimeKindItemTest,
                         ::testing::Values(KindCase{"ClearGlue", true, false, false, false},
                                           KindCase{"WhiteGlue", false, true, false, false},
                                           KindCase{"Classic", false, false, true, false},
                                           KindCase{"Mix", false, false, false, true},
                                           KindCase{"Nothing", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither a making controller nor a mode flag is set up here, so the click must manage without
// them and call no route.
TEST_F(SlimeItemsTest, AKindItemWithoutAMakingControllerOnlyRecordsThePick) {
    auto* kind = Item<QuestSlimeType>();
    kind->SlimeTypeID = "Classic";
    kind->ClassicGlue = true;
    kind->OnClickSlimeType();
    EXPECT_EQ(holder->SlimeTypeClicked_ID, "Classic");
    EXPECT_TRUE(calls.empty());
}

TEST_F(SlimeItemsTest, AColourItemCopiesItsPicksSetsTheTouchColourAndArmsTheMakingStep) {
    holder->MySlimeMode = true;
    auto* colour = Item<QuestSlimeColorType>();
    colour->SlimeColorID = "Color7";
    colour->SlimeColor_Texture = Named("Color7");
    colour->SlimeColor_TextureSprite = std::make_shared<Sprite>();
    // Red 0.95 is close to the palette's 0xF3 / 255, about 0.953, but far outside the 1e-6
    // tolerance below. The check can therefore tell the palette entry, chosen by the 7 passed to
    // the click, from the item's own colour.
    colour->SlimeCurrentColor = Color(0.95f, 0, 0, 1);

    colour->OnClickColor(7);

    EXPECT_EQ(holder->SlimeColorClicked_ID, "Color7");
    EXPECT_EQ(holder->SlimeColorClickedTexture, colour->SlimeColor_Texture);
    EXPECT_EQ(holder->SlimeColorClicked_TextureSprite, colour->SlimeColor_TextureSprite);
    EXPECT_EQ(holder->SlimeCurrentColor, colour->SlimeCurrentColor);
    // Without a circle texture of its own the item's colour texture is what colouring ends with.
    EXPECT_EQ(holder->SlimeColorClicked_CircleTexture, colour->SlimeColor_Texture);
    EXPECT_NEAR(touch.r, 0xF3 / 255.f, 1e-6f);  // entry 7 of the main palette, #F30000
    EXPECT_EQ(calls, (std::vector<std::string>{"making colour armed"}));
}

TEST_F(SlimeItemsTest, AColourItemsOwnCircleTextureWins) {
    auto* colour = Item<QuestSlimeColorType>();
    // Both textures are set and differ, so the result shows which one is preferred.
    colour->SlimeColor_Texture = Named("Color3");
    colour->SlimeColor_CircleTexture = Named("Round3");
    colour->OnClickColor(3);
    EXPECT_EQ(holder->SlimeColorClicked_CircleTexture, colour->SlimeColor_CircleTexture);
}

TEST_F(SlimeItemsTest, ADecorationItemCopiesItsPicksAndEachModePlacesItsOwnCount) {
    struct Case {
        bool making;
        std::vector<std::string> expected;
    };
    // Order matters as well as count: making announces the pick before placing 70 pieces, while
    // the quest places 100 first and announces afterwards.
    const Case cases[] = {
        {true, {"making decoration", "effect 4 Bee x70"}},
        {false, {"effect 4 Bee x100", "quest decoration"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.making ? "making" : "quest");
        // Both cases share one holder and one list, so the list is emptied and both mode flags are
        // set afresh; otherwise the making calls would show up in the quest case.
        calls.clear();
        holder->MySlimeMode = c.making;
        holder->QuestMode = !c.making;
        auto* decoration = Item<QuestSlimeDecorationType>();
        decoration->Decoration_ID = "Bee";
        decoration->Decoration_Icon = std::make_shared<Sprite>();
        decoration->Decoration_PrefabName = "Bee";
        decoration->Decoration_PrefabTexture = Named("Bee");

        decoration->OnClickDecoration(4);

        EXPECT_EQ(holder->SlimeDecorationClicked_ID, "Bee");
        EXPECT_EQ(holder->SlimeDecorationClicked_TextureSprite, decoration->Decoration_Icon);
        EXPECT_EQ(holder->SlimeDecorationPrfabName, "Bee");
        EXPECT_EQ(holder->SlimeDecorationClicked_Texture, decoration->Decoration_PrefabTexture);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(SlimeItemsTest, ItemsCopiedFromATemplateKeepTheirFields) {
    auto* colour = Item<QuestSlimeColorType>();
    colour->SlimeColorID = "Color12";
    // The whole object is copied, so the component must come along with its ID, not just be
    // present with default values.
    GameObject* copy = Instantiate(colour->gameObject);
    auto* copied = copy->GetComponent<QuestSlimeColorType>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->SlimeColorID, "Color12");
}

}  // namespace
