#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/CoinAnim.h"
#include "state/CoinWalletPrefab.h"
#include "state/ProgressBar.h"
#include "support/EngineFixture.h"
#include "support/WasmSkip.h"

namespace fs = std::filesystem;

namespace {

// A paying scene: a canvas with the placed wallet (its pool cut to the smallest, 100 coins, so that
// overlapping payments share it), a progress bar with its coin target, and a store file of the
// test's own. Coins wait 0.2 s and fly 1 to 1.5 s.
class CoinAnimTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() / ("gloop-coins-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = dir / "prefs.json";
        PlayerPrefs::Open(store);
        SceneManager::Register("Shop", [this] { BuildShop(); });
        SceneManager::Register("Elsewhere", [] {});
    }
    void TearDown() override {
        PlayerPrefs::Close();
        EngineFixture::TearDown();
        fs::remove_all(dir);
    }
    // `pool` 0 keeps the placed wallet's own pool size.
    void BuildShop(int pool = 100) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        wallet = CoinWalletPrefab(canvas->transform)->GetComponent<CoinAnim>();
        if (pool > 0) wallet->max_coins = pool;
        wallet->Animation_Delay = 0.2f;
        wallet->Min_AnimDuration = 1.f;
        wallet->Max_AnimDuration = 1.5f;
        GameObject* barObject = GameObject::Create("ProgressBar", canvas->transform);
        barObject->AddComponent<RectTransform>();
        barObject->AddComponent<Image>()->fillAmount = 0.7f;
        bar = barObject->AddComponent<ProgressBar>();
        GameObject* target = GameObject::Create("CoinTarget", canvas->transform);
        target->transform->localPosition = Vector3{-200, -400, 0};
        bar->CoinTarget = target;
    }
    void OpenShop() {
        Load("Shop");
        Engine::RunFrames(1);  // the pool is made at the wallet's first update
    }
    // Runs frames until no coin is in flight (at most `limit`).
    void RunUntilLanded(int limit = 400) {
        for (int i = 0; i < limit && (wallet->CoinsInFlight() > 0 || i < 20); ++i) Engine::Frame();
    }
    int IdleCoins() const { return static_cast<int>(wallet->coins_Queue.size()); }
    std::string Shown() const { return wallet->Coins_Text->text; }

    fs::path dir, store;
    CoinAnim* wallet = nullptr;
    ProgressBar* bar = nullptr;
};

TEST_F(CoinAnimTest, FirstStartShowsAndStoresZero) {
    ASSERT_FALSE(PlayerPrefs::HasKey("Coins"));
    OpenShop();
    EXPECT_EQ(CoinAnim::Instance.get(), wallet);
    EXPECT_EQ(wallet->Coins(), 0);
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(PlayerPrefs::HasKey("Coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), 0);
}

// Each landing coin's chime really goes out to the mixer, one sound per coin.
TEST_F(CoinAnimTest, EveryLandingCoinSendsItsChimeToTheMixer) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the node run has no audio device";
#endif
    ASSERT_TRUE(AudioDevice::Open());
    OpenShop();
    ASSERT_NE(wallet->CoinSound, nullptr);
    const long long before = AudioDevice::SoundsStarted();
    wallet->AddCoin(12, Vector2{-100, -300});
    RunUntilLanded();
    EXPECT_EQ(AudioDevice::SoundsStarted() - before, 12);
    AudioDevice::Close();
}

TEST_F(CoinAnimTest, APaymentOfAHundredCountsUpCoinByCoinWithOneSoundEach) {
    PlayerPrefs::SetInt("Coins", 250);
    OpenShop();
    ASSERT_EQ(IdleCoins(), 100);
    wallet->AddCoin(100, Vector2{-100, -300});
    std::vector<int> balances;
    for (int i = 0; i < 200; ++i) {
        Engine::Frame();
        balances.push_back(wallet->Coins());
        // The store holds the whole payment from the start; the counter follows every landing.
        ASSERT_EQ(PlayerPrefs::GetInt("Coins"), 350);
        ASSERT_EQ(wallet->Coins() + wallet->CoinsOwed(), 350);
        ASSERT_EQ(Shown(), std::to_string(wallet->Coins()));
        ASSERT_EQ(wallet->Coins() - 250, wallet->CoinSoundCount());
    }
    RunUntilLanded();
    EXPECT_EQ(wallet->Coins(), 350);
    EXPECT_EQ(wallet->CoinSoundCount(), 100);
    EXPECT_EQ(IdleCoins(), 100);  // every coin back in the pool
    // Nothing before the first flight ends (delay 0.2 s + 1 s), then the count goes up gradually.
    EXPECT_EQ(balances[65], 250);
    EXPECT_GT(balances[80], 250);
    EXPECT_LT(balances[80], 350);
}

TEST_F(CoinAnimTest, APaymentThatFindsThePoolBusyLaunchesTheRestAsCoinsComeBack) {
    OpenShop();
    wallet->AddCoin(70, Vector2{});
    Engine::RunFrames(20);  // launched, still flying
    ASSERT_EQ(wallet->CoinsInFlight(), 70);
    ASSERT_EQ(IdleCoins(), 30);
    wallet->AddCoin(100, Vector2{});
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 170);  // both payments stored before a coin lands
    Engine::RunFrames(20);
    EXPECT_EQ(wallet->CoinsInFlight(), 100);  // the whole pool is in the air, 70 coins wait
    RunUntilLanded();
    EXPECT_EQ(wallet->Coins(), 170);
    EXPECT_EQ(wallet->CoinSoundCount(), 170);  // every coin flew and landed with its sound
    EXPECT_EQ(wallet->CoinsOwed(), 0);
    EXPECT_EQ(IdleCoins(), 100);
}

TEST_F(CoinAnimTest, APoolSetSmallerThanAPaymentStillCreditsItInFull) {
    SceneManager::Register("SmallPool", [this] {
        BuildShop();
        wallet->max_coins = 10;
    });
    Load("SmallPool");
    Engine::RunFrames(1);
    EXPECT_EQ(IdleCoins(), 100);
    wallet->AddCoin(100, Vector2{});
    RunUntilLanded();
    EXPECT_EQ(wallet->Coins(), 100);
}

// When the player leaves or the game dies after a payment started: before its coins launch, with
// none landed yet, or with some landed.
struct PaymentCut {
    const char* name;
    int framesAfterPayment;  // frames run after the paying frame, before the cut
    bool throughTheBar;      // paid by the classic bar instead of the wallet itself
};
void PrintTo(const PaymentCut& c, std::ostream* os) {
    *os << c.name;
}

class CoinPaymentCutTest : public CoinAnimTest, public ::testing::WithParamInterface<PaymentCut> {
  protected:
    // Pays 100 on top of a balance of 40 in a frame of its own, as payers do, then runs on.
    void PayAndRun() {
        PlayerPrefs::SetInt("Coins", 40);
        OpenShop();
        if (GetParam().throughTheBar)
            bar->Coin();
        else
            wallet->AddCoin(100, Vector2{});
        Engine::RunFrames(1 + GetParam().framesAfterPayment);
    }
};

TEST_P(CoinPaymentCutTest, LeavingTheSceneKeepsTheWholePayment) {
    PayAndRun();
    ASSERT_LT(wallet->Coins(), 140);  // coins still owed when the scene goes
    Load("Elsewhere");
    Engine::RunFrames(200);
    EXPECT_FALSE(CoinAnim::Instance);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 140);
    Load("Shop");
    EXPECT_EQ(Shown(), "140");
}

TEST_P(CoinPaymentCutTest, AKilledGameKeepsTheWholePaymentOnDisk) {
    SKIP_IN_WASM("it kills a forked copy of the game; wasm has no processes");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        PayAndRun();
        const int shown = wallet->Coins();  // the frame has ended: this is what the game showed
        (void)!::write(fds[1], &shown, sizeof shown);
        ::kill(::getpid(), SIGKILL);
    }
    ::close(fds[1]);
    int shown = -1;
    ASSERT_EQ(::read(fds[0], &shown, sizeof shown), static_cast<ssize_t>(sizeof shown));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    PlayerPrefs::Close();  // a new run of the game reads the store from disk
    PlayerPrefs::Open(store);
    EXPECT_LT(shown, 140);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 140);
    OpenShop();
    EXPECT_EQ(Shown(), "140");
}

INSTANTIATE_TEST_SUITE_P(Moments, CoinPaymentCutTest,
                         ::testing::Values(PaymentCut{"BeforeLaunch", 0, false},
                                           PaymentCut{"InFlight", 30, false},
                                           PaymentCut{"SomeLanded", 75, false},
                                           PaymentCut{"BarPaymentSomeLanded", 75, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinAnimTest, APaymentWritesTheStoreOnce) {
    PlayerPrefs::SetInt("Coins", 5);
    OpenShop();
    const std::size_t before = PlayerPrefs::FlushCount();
    wallet->AddCoin(100, Vector2{});
    RunUntilLanded();
    ASSERT_EQ(wallet->Coins(), 105);
    EXPECT_EQ(PlayerPrefs::FlushCount() - before, 1u);
}

// Balances near the ends of int stop there instead of wrapping round.
struct SaturationCase {
    const char* name;
    int start;
    int paid;        // paid through AddCoin
    int subtracted;  // removed through SubtractCoin
    int expected;
};
void PrintTo(const SaturationCase& c, std::ostream* os) {
    *os << c.name;
}

class CoinSaturationTest : public CoinAnimTest, public ::testing::WithParamInterface<SaturationCase> {};

TEST_P(CoinSaturationTest, TheBalanceStopsAtTheEnd) {
    const SaturationCase& c = GetParam();
    PlayerPrefs::SetInt("Coins", c.start);
    OpenShop();
    if (c.paid) wallet->AddCoin(c.paid, Vector2{});
    if (c.subtracted) wallet->SubtractCoin(c.subtracted);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), c.paid ? c.expected : c.start);
    const bool rising = c.paid > 0;
    int previous = wallet->Coins();
    for (int i = 0; i < 400; ++i) {
        Engine::Frame();
        // The counter moves one way only: it never wraps to the other end.
        if (rising)
            ASSERT_GE(wallet->Coins(), previous);
        else
            ASSERT_LE(wallet->Coins(), previous);
        previous = wallet->Coins();
    }
    EXPECT_EQ(wallet->Coins(), c.expected);
    EXPECT_EQ(Shown(), std::to_string(c.expected));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ends, CoinSaturationTest,
                         ::testing::Values(SaturationCase{"PaidNearTheTop", 2147483600, 100, 0, 2147483647},
                                           SaturationCase{"PaidAtTheTop", 2147483647, 100, 0, 2147483647},
                                           SaturationCase{"SubtractedAtTheBottom", -2147483647, 0, 3,
                                                          -2147483647 - 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinAnimTest, SubtractingThreeFromOneEndsAtMinusTwoOneCoinAFrame) {
    PlayerPrefs::SetInt("Coins", 1);
    OpenShop();
    wallet->SubtractCoin(3);
    std::vector<int> balances;
    for (int i = 0; i < 4; ++i) {
        Engine::Frame();
        balances.push_back(wallet->Coins());
    }
    EXPECT_EQ(balances, (std::vector<int>{1, 0, -1, -2}));  // the first coin goes a frame after the request
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), -2);
    EXPECT_EQ(Shown(), "-2");
    EXPECT_EQ(wallet->CoinSoundCount(), 3);
}

TEST_F(CoinAnimTest, WithoutSpreadEveryCoinStartsAtTheCollectPosition) {
    OpenShop();
    wallet->Min_AnimDuration = wallet->Max_AnimDuration = 1.f;  // same flight for all coins
    auto positionsAfterLaunch = [&](int spread) {
        wallet->Spread = spread;
        wallet->AddCoin(20, Vector2{-150, -500});
        Engine::RunFrames(20);
        std::vector<float> xs;
        for (Transform* c : wallet->transform->children())
            if (c->gameObject->name == "Coin" && c->gameObject->activeSelf()) xs.push_back(c->position().x);
        RunUntilLanded();
        return xs;
    };
    const auto together = positionsAfterLaunch(0);
    ASSERT_EQ(together.size(), 20u);
    for (float x : together) EXPECT_FLOAT_EQ(x, together[0]);
    const auto scattered = positionsAfterLaunch(40);
    ASSERT_EQ(scattered.size(), 20u);
    EXPECT_NE(*std::min_element(scattered.begin(), scattered.end()),
              *std::max_element(scattered.begin(), scattered.end()));
}

TEST_F(CoinAnimTest, AFullProgressBarPaysAHundredFromItsCoinTarget) {
    OpenShop();
    EXPECT_FLOAT_EQ(bar->imageComp->fillAmount, 0.f);  // emptied when enabled
    wallet->Spread = 0;
    wallet->Min_AnimDuration = wallet->Max_AnimDuration = 5.f;
    bar->Coin();
    Engine::RunFrames(13);  // launched at 0.2 s, one frame into the flight
    int flying = 0;
    for (Transform* c : wallet->transform->children())
        if (c->gameObject->name == "Coin" && c->gameObject->activeSelf()) {
            ++flying;
            EXPECT_NEAR(c->localPosition.x, -200, 5);
            EXPECT_NEAR(c->localPosition.y, -400, 5);
        }
    EXPECT_EQ(flying, 100);
    RunUntilLanded(600);
    EXPECT_EQ(wallet->Coins(), 100);
}

TEST_F(CoinAnimTest, ThePlacedWalletCreditsThreeOverlappingPaymentsInFull) {
    SceneManager::Register("PlacedShop", [this] { BuildShop(0); });
    Load("PlacedShop");
    Engine::RunFrames(1);
    for (int i = 0; i < 3; ++i) {
        wallet->AddCoin(100, Vector2{});
        Engine::RunFrames(15);
    }
    RunUntilLanded();
    EXPECT_EQ(wallet->Coins(), 300);
}

TEST_F(CoinAnimTest, TheLastWalletCreatedTakesThePayments) {
    OpenShop();
    Ref<CoinAnim> first = wallet;
    Ref<CoinAnim> second = CoinWalletPrefab(wallet->transform->parent())->GetComponent<CoinAnim>();
    EXPECT_EQ(CoinAnim::Instance, second);
    Load("Shop");
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(CoinAnim::Instance.get(), wallet);
}

}  // namespace
