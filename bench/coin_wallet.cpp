// A 100-coin payment from start to the last landed coin, with the store writing to a real file.
//   writes_per_payment: completed store writes (each a temporary file, fsync, rename, folder fsync)
//   frames_per_payment: frames until the counter shows the whole payment
// Run: build/bench/coin_wallet

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "state/CoinAnim.h"
#include "state/CoinWalletPrefab.h"

namespace fs = std::filesystem;

namespace {

CoinAnim* BuildWallet() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto* wallet = CoinWalletPrefab(canvas->transform)->GetComponent<CoinAnim>();
    Engine::Frame();  // the pool is made at the wallet's first update
    return wallet;
}

}  // namespace

static void BM_Payment(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("gloop-coin-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    PlayerPrefs::Open(dir / "prefs.json");
    CoinAnim* wallet = BuildWallet();
    std::size_t writes = 0, frames = 0, payments = 0;
    for (auto _ : state) {
        const std::size_t before = PlayerPrefs::FlushCount();
        const int target = wallet->Coins() + 100;
        wallet->AddCoin(100, Vector2{});
        while (wallet->Coins() < target) {
            Engine::Frame();
            ++frames;
        }
        writes += PlayerPrefs::FlushCount() - before;
        ++payments;
    }
    state.counters["writes_per_payment"] = static_cast<double>(writes) / static_cast<double>(payments);
    state.counters["frames_per_payment"] = static_cast<double>(frames) / static_cast<double>(payments);
    Engine::Shutdown();
    PlayerPrefs::Close();
    fs::remove_all(dir);
}
BENCHMARK(BM_Payment)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
