// Buying shop items: the balance and the owned mark move together, refusals change nothing, and a
// game killed at any moment during purchases leaves a store with both halves of each or neither.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPurchase.h"
#include "state/PrefKeys.h"
#include "support/WasmSkip.h"

namespace fs = std::filesystem;
using ShopPurchase::Outcome;

namespace {

class ShopPurchaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gloop-shop-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.json";
        PlayerPrefs::Open(file);
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
    // The store as a new process would read it from disk.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(file);
    }
    static int Coins() { return PlayerPrefs::GetInt(PrefKeys::Coins, 0); }

    fs::path dir, file;
};

const ShopCatalogue::Item& Priced(const char* id) {
    const ShopCatalogue::Item* item = ShopCatalogue::Find(id);
    EXPECT_NE(item, nullptr) << id;
    return *item;
}

}  // namespace

TEST(ShopCatalogueTest, OffersSixToppingsAndSixTexturesWithUniqueIdsAndPositivePrices) {
    int toppings = 0, textures = 0;
    for (const ShopCatalogue::Item& item : ShopCatalogue::Items()) {
        EXPECT_GT(item.price, 0) << item.id;
        EXPECT_EQ(ShopCatalogue::Find(item.id), &item) << item.id << " is listed twice";
        (item.kind == ShopCatalogue::Kind::Topping ? toppings : textures)++;
    }
    EXPECT_GE(toppings, 6);
    EXPECT_GE(textures, 6);
    EXPECT_EQ(ShopCatalogue::Find("NoSuchThing"), nullptr);
}

TEST_F(ShopPurchaseTest, EnoughCoinsPaysThePriceAndOwnsTheItemOnDisk) {
    const ShopCatalogue::Item& heart = Priced("Heart");
    PlayerPrefs::SetInt(PrefKeys::Coins, heart.price + 7);
    const std::size_t writesBefore = PlayerPrefs::FlushCount();

    EXPECT_EQ(ShopPurchase::Buy("Heart").outcome, Outcome::Bought);
    EXPECT_EQ(PlayerPrefs::FlushCount(), writesBefore + 1) << "payment and item go in one write";
    EXPECT_FALSE(PlayerPrefs::IsDirty());

    Reopen();
    EXPECT_EQ(Coins(), 7);
    EXPECT_TRUE(ShopPurchase::Owns("Heart"));
    EXPECT_FALSE(ShopPurchase::Owns("Star"));
}

TEST_F(ShopPurchaseTest, ExactBalanceBuysDownToZero) {
    PlayerPrefs::SetInt(PrefKeys::Coins, Priced("Classic27").price);
    EXPECT_EQ(ShopPurchase::Buy("Classic27").outcome, Outcome::Bought);
    EXPECT_EQ(Coins(), 0);
}

// A price above the balance changes nothing and says how many coins are missing, whatever the
// balance (a stored negative one included, which must not make the missing amount larger than the
// price).
struct ShortCase {
    int balance;
    int missing;  // for a price of 50
};

class ShopShortOfCoinsTest : public ShopPurchaseTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShopShortOfCoinsTest, RefusesAndChangesNothing) {
    ASSERT_EQ(Priced("Spider").price, 50);
    PlayerPrefs::SetInt(PrefKeys::Coins, GetParam().balance);
    PlayerPrefs::Save();
    const std::size_t writesBefore = PlayerPrefs::FlushCount();

    const ShopPurchase::Result result = ShopPurchase::Buy("Spider");
    EXPECT_EQ(result.outcome, Outcome::NotEnoughCoins);
    EXPECT_EQ(result.missing, GetParam().missing);
    EXPECT_EQ(Coins(), GetParam().balance);
    EXPECT_FALSE(ShopPurchase::Owns("Spider"));
    EXPECT_EQ(PlayerPrefs::FlushCount(), writesBefore);
}

INSTANTIATE_TEST_SUITE_P(Balances, ShopShortOfCoinsTest,
                         ::testing::Values(ShortCase{0, 50}, ShortCase{49, 1}, ShortCase{1, 49},
                                           ShortCase{-20, 50}));

TEST_F(ShopPurchaseTest, TheSameItemIsNeverPaidForTwice) {
    PlayerPrefs::SetInt(PrefKeys::Coins, 1000);
    ASSERT_EQ(ShopPurchase::Buy("Eye").outcome, Outcome::Bought);
    const int after = Coins();
    EXPECT_EQ(ShopPurchase::Buy("Eye").outcome, Outcome::AlreadyOwned);
    Reopen();
    EXPECT_EQ(ShopPurchase::Buy("Eye").outcome, Outcome::AlreadyOwned);
    EXPECT_EQ(Coins(), after);
}

TEST_F(ShopPurchaseTest, UnknownItemChangesNothing) {
    PlayerPrefs::SetInt(PrefKeys::Coins, 1000);
    EXPECT_EQ(ShopPurchase::Buy("Dragon").outcome, Outcome::UnknownItem);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::ShopOwned("Dragon")));
}

TEST(ShopMissingTextTest, CountsTheCoins) {
    EXPECT_EQ(ShopPurchase::MissingText(1), "1 coin missing");
    EXPECT_EQ(ShopPurchase::MissingText(12), "12 coins missing");
}

// ---- A game killed at random moments during purchases.

namespace {

// Every coin the child was ever given, stored in the same write as the balance it raised.
constexpr const char* kGranted = "TestGranted";

// The child earns each item's price and buys it, item after item, writing the store each time;
// once it owns everything it waits to be killed.
[[noreturn]] void RunShopper(const fs::path& file, int readyFd) {
    PlayerPrefs::Open(file);
    const char ready = 1;
    if (write(readyFd, &ready, 1) != 1) _exit(4);
    for (const ShopCatalogue::Item& item : ShopCatalogue::Items()) {
        if (ShopPurchase::Owns(item.id)) continue;
        PlayerPrefs::SetInt(PrefKeys::Coins, PlayerPrefs::GetInt(PrefKeys::Coins) + item.price);
        PlayerPrefs::SetInt(kGranted, PlayerPrefs::GetInt(kGranted) + item.price);
        PlayerPrefs::Save();
        if (ShopPurchase::Buy(item.id).outcome != Outcome::Bought) _exit(3);
    }
    for (;;) pause();
}

// Coins still held plus the prices of the items owned: what was granted, when no payment was ever
// stored without its item or the other way round.
int CoinsAccountedFor(int& owned) {
    int total = PlayerPrefs::GetInt(PrefKeys::Coins, 0);
    owned = 0;
    for (const ShopCatalogue::Item& item : ShopCatalogue::Items())
        if (ShopPurchase::Owns(item.id)) total += item.price, ++owned;
    return total;
}

}  // namespace

TEST_F(ShopPurchaseTest, KilledDuringPurchasesEveryStoredStateHasPaymentAndItemTogether) {
    SKIP_IN_WASM("it kills a forked copy of the game; wasm has no processes");
    PlayerPrefs::Close();
    std::mt19937 rng(1224);
    std::uniform_int_distribution<int> sleepMicros(0, 4000);
    std::vector<std::string> logged;
    Log::SetSink([&logged](LogLevel level, const std::string& text) {
        if (level >= LogLevel::Warn) logged.push_back(text);
    });
    for (int round = 0; round < 120; ++round) {
        if (round % 3 == 0)  // most rounds go on from the last state, every third starts over
            for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunShopper(file, pipeFds[1]);
        }
        close(pipeFds[1]);
        char ready = 0;
        ASSERT_EQ(read(pipeFds[0], &ready, 1), 1);
        close(pipeFds[0]);
        usleep(static_cast<useconds_t>(sleepMicros(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the shopper failed a purchase in round " << round;

        logged.clear();
        PlayerPrefs::Open(file);
        ASSERT_TRUE(logged.empty()) << "round " << round << ": " << logged.front();
        int owned = 0;
        ASSERT_EQ(CoinsAccountedFor(owned), PlayerPrefs::GetInt(kGranted, 0)) << "round " << round;
        ASSERT_GE(PlayerPrefs::GetInt(PrefKeys::Coins, 0), 0) << "round " << round;
        PlayerPrefs::Close();
    }
    Log::SetSink(nullptr);
    PlayerPrefs::Open(file);
}
