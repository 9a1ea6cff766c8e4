// The shop, on the hub's Shop page and in the main menu's shop panel: a tap buys a treat the
// balance pays for and opens its tile; a treat too dear stays locked and the page says how many
// coins are missing.

#include <gtest/gtest.h>

#include "platform/input/TestDriver.h"
#include "platform/ui/Text.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPurchase.h"
#include "state/CoinAnim.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

class ShopPageTest : public GameFixture {
  protected:
    // The hub's Shop page, or with `fromMenu` the main menu's shop panel.
    void EnterShop(int coins, bool fromMenu = false) {
        if (fromMenu) {
            PlayerPrefs::SetInt(PrefKeys::PolicyAgreed, 1);
            PlayerPrefs::SetInt(PrefKeys::Coins, coins);
            Enter("MainMenu");
            ASSERT_TRUE(TestDriver::TapObject("ShopButton"));
            TestDriver::RunFrames(30);
            return;
        }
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
    static int ShownCoins() { return CoinAnim::Instance->Coins(); }
};

}  // namespace

// The coins a purchase costs leave the coin counter and land on the bought tile.
TEST_F(ShopPageTest, ThePricesCoinsFlyFromTheCoinCounterToTheTile) {
    EnterShop(100);
    ASSERT_TRUE(TestDriver::TapObject("ShopHeart"));
    GameObject* coin = GameObject::Find("FlyingCoin");
    ASSERT_TRUE(coin);
    Vector2 start, counter, tile;
    ASSERT_TRUE(TestDriver::ScreenPositionOf(coin, start));
    ASSERT_TRUE(
        TestDriver::ScreenPositionOf(CoinAnim::Instance->transform->Find("Coin")->gameObject, counter));
    ASSERT_TRUE(TestDriver::ScreenPositionOf(GameObject::Find("ShopHeart"), tile));
    EXPECT_LT((start - counter).magnitude(), 30.f);
    Ref<GameObject> first = coin;
    TestDriver::RunFrames(24);  // most of the first coin's flight
    ASSERT_TRUE(first);
    Vector2 nearlyThere;
    ASSERT_TRUE(TestDriver::ScreenPositionOf(first.get(), nearlyThere));
    EXPECT_LT((nearlyThere - tile).magnitude(), 40.f);
}

class ShopEverywhereTest : public ShopPageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShopEverywhereTest, OffersTheWholeCatalogueAndATapWithEnoughCoinsBuysOnceAndOpensTheTile) {
    EnterShop(100, GetParam());
    for (const ShopCatalogue::Item& item : ShopCatalogue::Items()) {
        ASSERT_TRUE(Shown(std::string("Shop") + item.id)) << item.id;
        EXPECT_TRUE(PartShown(std::string("Shop") + item.id, "Lock")) << item.id;
    }
    ASSERT_TRUE(PartShown("ShopHeart", "Lock"));
    ASSERT_TRUE(TestDriver::TapObject("ShopHeart"));
    TestDriver::RunFrames(60);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 70);
    EXPECT_EQ(ShownCoins(), 70);
    EXPECT_TRUE(ShopPurchase::Owns("Heart"));
    EXPECT_FALSE(PartShown("ShopHeart", "Lock"));
    EXPECT_FALSE(PartShown("ShopHeart", "Price"));
    EXPECT_TRUE(PartShown("ShopHeart", "Owned"));

    ASSERT_TRUE(TestDriver::TapObject("ShopHeart"));
    TestDriver::RunFrames(10);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 70);
    EXPECT_EQ(Message(), "Heart is already yours.");
}

INSTANTIATE_TEST_SUITE_P(HubPageAndMenuPanel, ShopEverywhereTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "MainMenu" : "Hub"; });

TEST_F(ShopPageTest, TapWithoutEnoughCoinsSaysWhatIsMissingAndChangesNothing) {
    EnterShop(10);
    ASSERT_TRUE(TestDriver::TapObject("ShopSpider"));
    TestDriver::RunFrames(10);
    EXPECT_EQ(Message(), "40 coins missing");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 10);
    EXPECT_EQ(ShownCoins(), 10);
    EXPECT_FALSE(ShopPurchase::Owns("Spider"));
    EXPECT_TRUE(PartShown("ShopSpider", "Lock"));
}

TEST_F(ShopPageTest, BoughtTreatsStayOpenAfterARestart) {
    PlayerPrefs::SetInt(PrefKeys::ShopOwned("Star"), 1);
    EnterShop(0);
    EXPECT_FALSE(PartShown("ShopStar", "Lock"));
    EXPECT_TRUE(PartShown("ShopCloud", "Lock"));
}
