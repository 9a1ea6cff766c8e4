// The real game program killed at random moments while it pays coins: `gloop --headless` in the
// "StateLab" scene, which pays 100 coins at start-up and at every tap, is fed a tap every few
// frames and killed with SIGKILL somewhere between start-up and well into its run. After every kill
// the store on disk must load as it stands, and it must hold at least every coin an earlier run
// had landed there. GLOOP_KILL_ROUNDS sets the number of kills: a few dozen by default, 200 in
// scripts/test, 1000 or more for the long run.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/input/TouchRecordFormat.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFormat.h"
#include "platform/prefs/PrefsTestFolder.h"
#include "support/WasmSkip.h"

namespace fs = std::filesystem;

namespace {

int Rounds() {
    const char* v = std::getenv("GLOOP_KILL_ROUNDS");
    return v && *v ? std::atoi(v) : 40;
}

// A tap in the middle of the screen every `every` frames.
void WriteTaps(const fs::path& file, int frames, int every) {
    std::ofstream out(file);
    out << TouchRecordFormat::Header() << '\n';
    for (int f = 0; f + 1 < frames; f += every) {
        out << TouchRecordFormat::FormatEvent(f, {0, TouchPhase::Began, {375, 667}}) << '\n';
        out << TouchRecordFormat::FormatEvent(f + 1, {0, TouchPhase::Ended, {375, 667}}) << '\n';
    }
    out << TouchRecordFormat::FormatEnd(frames) << '\n';
}

// The game on the store, with its home and data folders in the test's folder.
pid_t StartGame(const fs::path& home, const fs::path& store, const fs::path& taps, int frames) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string frameCount = std::to_string(frames);
    ::execl(GLOOP_BINARY, GLOOP_BINARY, "--headless", "--scene", "StateLab", "--frames", frameCount.c_str(),
            "--replay", taps.c_str(), "--prefs", store.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
}

// The coins in the store as it lies on disk; -1 when the file is there but does not load.
int StoredCoins(const fs::path& store, std::string& error) {
    AtomicFile::ReadResult read = AtomicFile::Read(store, PlayerPrefs::kMaxFileBytes);
    if (read.status == AtomicFile::ReadStatus::Missing) return 0;
    if (read.status != AtomicFile::ReadStatus::Ok) {
        error = read.error;
        return -1;
    }
    auto decoded = PrefsFormat::Decode(read.bytes, error);
    if (!decoded) return -1;
    auto it = decoded->values.find("Coins");
    const int* coins = it == decoded->values.end() ? nullptr : std::get_if<int>(&it->second);
    return coins ? *coins : 0;
}

}  // namespace

TEST(GameKillTest, KilledAtAnyMomentTheStoreLoadsAndKeepsEveryLandedCoin) {
    SKIP_IN_WASM("it kills the game program again and again; wasm has no processes");
    PrefsTestFolder folder;
    const fs::path store = folder.path() / "prefs.json", taps = folder.path() / "taps.touches";
    WriteTaps(taps, 6000, 6);
    std::mt19937 rng(20261224);
    std::uniform_int_distribution<int> killAfterMs(0, 900);
    int landed = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        const int waitMs = killAfterMs(rng);
        pid_t game = StartGame(folder.path(), store, taps, 6000);
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 127) << "cannot start " << GLOOP_BINARY;

        std::string error;
        const int coins = StoredCoins(store, error);
        ASSERT_GE(coins, 0) << "kill " << round << " after " << waitMs
                            << " ms left a store that does not load: " << error;
        ASSERT_GE(coins, landed) << "kill " << round << " after " << waitMs << " ms lost landed coins";
        landed = coins;
    }
    // A run left alone ends by itself and adds its start-up payment to what the kills left.
    WriteTaps(taps, 30, 100);
    pid_t game = StartGame(folder.path(), store, taps, 30);
    int status = 0;
    ::waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the last run did not end by itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string error;
    EXPECT_GE(StoredCoins(store, error), landed + 100) << error;
    EXPECT_GT(landed, 0) << "no run lived long enough to pay: the test proved nothing";
}
