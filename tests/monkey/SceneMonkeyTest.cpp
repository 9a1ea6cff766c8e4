// A monkey over every registered scene: seeded random touch streams (one to five fingers, taps,
// drags, long holds, touches on and past the screen's edges) played into a fresh run of the game.
// No scene may crash, fault in a callback or leave a store that cannot be loaded; the sanitizer
// build runs the same test for memory errors and leaks.
//
// Each scene gets its own stream, written as a touch recording before it plays, so a failure (or a
// crash) can be played again with `gloop --headless --scene NAME --replay FILE`; the seed and the
// file are printed first. GLOOP_MONKEY_FRAMES sets the frames per scene (a few thousand by default,
// the long run sets more) and GLOOP_MONKEY_SEED replaces the per-scene seed.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TestDriver.h"
#include "platform/input/TouchRecordFormat.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefsFormat.h"
#include "support/GameFixture.h"

namespace fs = std::filesystem;

namespace {

long long EnvNumber(const char* name, long long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoll(v, nullptr, 10) : fallback;
}

// The scenes a run of the game registers, whatever they are by now.
std::vector<std::string> RegisteredScenes() {
    SceneManager::ClearRegistry();
    RegisterGameScenes();
    std::vector<std::string> names = SceneManager::SceneNames();
    SceneManager::ClearRegistry();
    return names;
}

// A seed of its own per scene name, the same on every run, so a failure repeats.
uint32_t SeedFor(const std::string& scene) {
    uint32_t h = 2166136261u;
    for (unsigned char c : scene) h = (h ^ c) * 16777619u;
    return static_cast<uint32_t>(EnvNumber("GLOOP_MONKEY_SEED", h));
}

class TouchMonkey {
  public:
    explicit TouchMonkey(uint32_t seed) : rng_(seed) {}

    // Gestures until `frames` frames are filled, sorted by frame.
    std::vector<RecordedTouch> Stream(long long frames) {
        std::vector<RecordedTouch> out;
        for (long long t = 0; t < frames;) t = Gesture(t, out) + Between(1, 12);
        std::stable_sort(out.begin(), out.end(),
                         [](const RecordedTouch& a, const RecordedTouch& b) { return a.frame < b.frame; });
        return out;
    }

  private:
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Mostly inside the screen; one touch in six on an edge or beyond it.
    Vector2 Point() {
        auto axis = [&](int size) {
            if (Between(0, 5) > 0) return static_cast<float>(Between(0, size - 1));
            const int edges[] = {-60, -1, 0, size - 1, size, size + 60};
            return static_cast<float>(edges[Between(0, 5)]);
        };
        return {axis(Screen::width), axis(Screen::height)};
    }

    // One gesture by one to five fingers starting near frame t; returns the frame it ends in.
    long long Gesture(long long t, std::vector<RecordedTouch>& out) {
        const int fingers = Between(0, 2) > 0 ? 1 : Between(2, 5);
        const int kind = Between(0, 2);  // tap, drag, long hold
        long long end = t;
        for (int f = 0; f < fingers; ++f) {
            long long at = t + Between(0, 2);
            Vector2 p = Point();
            out.push_back({at, {f, TouchPhase::Began, p}});
            if (kind == 1) {
                Vector2 to = Point();
                int steps = Between(2, 40);
                for (int s = 1; s <= steps; ++s) {
                    float k = static_cast<float>(s) / static_cast<float>(steps);
                    out.push_back({at + s, {f, TouchPhase::Moved, p + (to - p) * k}});
                }
                at += steps;
                p = to;
            } else if (kind == 2) {
                at += Between(30, 100);
            }
            out.push_back({at + 1, {f, TouchPhase::Ended, p}});
            end = std::max(end, at + 1);
        }
        return end;
    }

    std::mt19937 rng_;
};

}  // namespace

class SceneMonkeyTest : public GameFixture, public ::testing::WithParamInterface<std::string> {
  protected:
    // Writes the stream as a touch recording that --replay plays from the scene's first frame.
    static bool WriteReplay(const fs::path& file, const std::vector<RecordedTouch>& stream,
                            long long frames) {
        std::ofstream out(file);
        out << TouchRecordFormat::Header() << '\n';
        for (const RecordedTouch& t : stream) out << TouchRecordFormat::FormatEvent(t.frame, t.event) << '\n';
        out << TouchRecordFormat::FormatEnd(frames) << '\n';
        return static_cast<bool>(out);
    }
    // Lays the stream on the input script from the next engine frame on.
    static void Play(const std::vector<RecordedTouch>& stream) {
        InputScript& script = InputSystem::Script();
        const long long base = script.cursor();
        for (const RecordedTouch& t : stream) {
            script.SetCursor(base + t.frame);
            if (t.event.phase == TouchPhase::Began)
                script.Press(t.event.finger, t.event.position);
            else if (t.event.phase == TouchPhase::Moved)
                script.Move(t.event.finger, t.event.position);
            else
                script.Release(t.event.finger);
        }
    }
    // The store on disk, if there is one, must load.
    void ExpectStoreLoads() {
        PlayerPrefs::Close();
        AtomicFile::ReadResult read = AtomicFile::Read(store, PlayerPrefs::kMaxFileBytes);
        if (read.status == AtomicFile::ReadStatus::Missing) return;
        ASSERT_EQ(read.status, AtomicFile::ReadStatus::Ok) << read.error;
        std::string error;
        EXPECT_TRUE(PrefsFormat::Decode(read.bytes, error).has_value()) << error;
    }
};

TEST_P(SceneMonkeyTest, RandomTouchesNeverCrashFaultOrBreakTheStore) {
    const std::string scene = GetParam();
    const uint32_t seed = SeedFor(scene);
    const long long frames = EnvNumber("GLOOP_MONKEY_FRAMES", 3000);
    const std::vector<RecordedTouch> stream = TouchMonkey(seed).Stream(frames);
    const fs::path replay = fs::path(::testing::TempDir()) / ("gloop-monkey-" + scene + ".touches");
    ASSERT_TRUE(WriteReplay(replay, stream, frames));
    // Printed before the run, so that even a crash leaves the way to repeat it.
    std::printf(
        "monkey: scene %s, seed %u, %zu touch events; replay with\n"
        "  gloop --headless --scene %s --replay %s\n",
        scene.c_str(), seed, stream.size(), scene.c_str(), replay.c_str());
    std::fflush(stdout);

    Enter(scene);
    Play(stream);
    TestDriver::RunFrames(static_cast<int>(frames) + 2);
    EXPECT_EQ(Engine::FaultCount(), 0) << "a callback faulted; seed " << seed << ", replay " << replay;
    ExpectStoreLoads();
    if (!HasFailure()) fs::remove(replay);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneMonkeyTest, ::testing::ValuesIn(RegisteredScenes()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
