// Shop items in the making scene: bought ones are picked like any other item and make a slime the
// hub lists; locked ones wear their price, buy themselves when the balance pays, and otherwise say
// how many coins are missing without picking anything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/ModeSelection.h"
#include "platform/render/Texture.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shop/ShopPurchase.h"
#include "state/PrefKeys.h"
#include "support/MakingFixture.h"

namespace {

class ShopInMakingTest : public MakingFixture {
  protected:
    // A fresh making scene on this balance after buying `bought` in the shop, up to the colour row.
    void ReachColours(int coins, const std::vector<std::string>& bought = {}) {
        PlayerPrefs::SetInt(PrefKeys::Coins, coins);
        for (const std::string& id : bought)
            ASSERT_EQ(ShopPurchase::Buy(id).outcome, ShopPurchase::Outcome::Bought) << id;
        EnterMaking();
        ChooseKind("Classic");
        PourIngredients();
    }
    // Swipes the card's row, as a player would, until the card is in view, then taps it.
    void TapInRow(const std::string& card) {
        Vector2 at;
        for (int swipe = 0; swipe < 40; ++swipe) {
            ASSERT_TRUE(TestDriver::ScreenPositionOf(GameObject::Find(card), at));
            if (at.x > 120 && at.x < 630) break;
            const float step = at.x > 375 ? -30.f : 30.f;
            const Vector2 from{375, at.y};
            Script().Press(0, from);
            TestDriver::RunFrames(1);
            for (int k = 1; k <= 8; ++k) {
                Script().Move(0, from + Vector2{step * static_cast<float>(k), 0});
                TestDriver::RunFrames(1);
            }
            TestDriver::RunFrames(20);  // held still, so the row does not fling on
            Script().Release(0);
            TestDriver::RunFrames(20);
        }
        Tap(card);
    }
    static bool Locked(const std::string& card) {
        Transform* lock = GameObject::Find(card)->transform->Find("ShopLock");
        return lock && lock->gameObject->activeSelf();
    }
    static std::string Notice() {
        GameObject* notice = GameObject::Find("ShopNotice");
        return notice ? notice->GetComponentInChildren<Text>()->text : "";
    }
};

}  // namespace

TEST_F(ShopInMakingTest, BoughtTextureAndToppingMakeASlimeTheHubLists) {
    ReachColours(100, {"Classic3", "Heart"});
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 10);  // 60 and 30 paid
    ASSERT_FALSE(Locked("ColourClassic3"));
    EXPECT_TRUE(Locked("ColourClassic8"));  // not bought: offered, but locked
    TapInRow("ColourClassic3");
    ASSERT_TRUE(SDM::MySlimeModeColoring);
    ASSERT_GT(Pour([] { return !SDM::MySlimeModeColoring; }), 0);
    ASSERT_FALSE(Locked("DecorationHeart"));
    TapInRow("DecorationHeart");
    ASSERT_GT(Pour([] { return !SDM::DecoreButtonClicked; }), 0);
    TestDriver::RunFrames(2);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::TextureID(0)), "Classic3");
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::DecorationID(0)), "Heart");

    Enter("ModeSelection");
    TestDriver::RunFrames(2);
    ASSERT_EQ(ModeSelection::instance->CreatedSlimeTextures.size(), 1u);
    EXPECT_EQ(ModeSelection::instance->CreatedSlimeTextures[0]->name, "Classic3");
}

TEST_F(ShopInMakingTest, ALockedItemTooDearSaysWhatIsMissingAndPicksNothing) {
    ReachColours(25);
    ASSERT_TRUE(Locked("ColourClassic3"));
    TapInRow("ColourClassic3");
    EXPECT_EQ(Notice(), "35 coins missing");
    EXPECT_FALSE(SDM::MySlimeModeColoring);
    EXPECT_TRUE(Locked("ColourClassic3"));
    EXPECT_FALSE(ShopPurchase::Owns("Classic3"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 25);
    TestDriver::RunFrames(150);
    EXPECT_EQ(GameObject::Find("ShopNotice"), nullptr);  // the notice goes by itself
}

TEST_F(ShopInMakingTest, ALockedItemTheBalancePaysForIsBoughtByTheFirstTapAndPickedByTheNext) {
    ReachColours(100);
    TapInRow("ColourClassic3");
    EXPECT_TRUE(ShopPurchase::Owns("Classic3"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 40);
    EXPECT_FALSE(Locked("ColourClassic3"));
    EXPECT_FALSE(SDM::MySlimeModeColoring);
    TapInRow("ColourClassic3");
    EXPECT_TRUE(SDM::MySlimeModeColoring);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 40);  // paid once
}
