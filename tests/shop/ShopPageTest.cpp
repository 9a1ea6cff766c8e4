// The hub's Shop page: a tap buys a treat the balance pays for and opens its tile; a treat too
// dear stays locked and the page says how many coins are missing.

#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "shop/ShopPurchase.h"
#include "state/CoinAnim.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

class ShopPageTest : public GameFixture {
  protected:
    void EnterShop(int coins) {
        PlayerPrefs::SetInt(PrefKeys::Launched, 1);
        PlayerPrefs::SetInt(PrefKeys::Coins, coins);
        Enter("ModeSelection");
        TestDriver::RunFrames(3);  // the slider fills the pages a frame after the scene starts
        ASSERT_TRUE(TestDriver::TapObject("TabShop"));
        TestDriver::RunFrames(150);
    }
    static std::string Message() { return GameObject::Find("ShopText")->GetComponent<Text>()->text; }
    static bool PartShown(const std::string& tile, const std::string& part) {
        return GameObject::Find(tile)->transform->Find(part)->gameObject->activeSelf();
    }
    static int Shown() { return CoinAnim::Instance->Coins(); }
};

}  // namespace

TEST_F(ShopPageTest, TapWithEnoughCoinsBuysOnceAndOpensTheTile) {
    EnterShop(100);
    ASSERT_TRUE(PartShown("ShopHeart", "Lock"));
    ASSERT_TRUE(TestDriver::TapObject("ShopHeart"));
    TestDriver::RunFrames(60);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 70);
    EXPECT_EQ(Shown(), 70);
    EXPECT_TRUE(ShopPurchase::Owns("Heart"));
    EXPECT_FALSE(PartShown("ShopHeart", "Lock"));
    EXPECT_FALSE(PartShown("ShopHeart", "Price"));
    EXPECT_TRUE(PartShown("ShopHeart", "Owned"));

    ASSERT_TRUE(TestDriver::TapObject("ShopHeart"));
    TestDriver::RunFrames(10);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 70);
    EXPECT_EQ(Message(), "Heart is already yours.");
}

TEST_F(ShopPageTest, TapWithoutEnoughCoinsSaysWhatIsMissingAndChangesNothing) {
    EnterShop(10);
    ASSERT_TRUE(TestDriver::TapObject("ShopSpider"));
    TestDriver::RunFrames(10);
    EXPECT_EQ(Message(), "40 coins missing");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 10);
    EXPECT_EQ(Shown(), 10);
    EXPECT_FALSE(ShopPurchase::Owns("Spider"));
    EXPECT_TRUE(PartShown("ShopSpider", "Lock"));
}

TEST_F(ShopPageTest, BoughtTreatsStayOpenAfterARestart) {
    PlayerPrefs::SetInt(PrefKeys::ShopOwned("Star"), 1);
    EnterShop(0);
    EXPECT_FALSE(PartShown("ShopStar", "Lock"));
    EXPECT_TRUE(PartShown("ShopCloud", "Lock"));
}
