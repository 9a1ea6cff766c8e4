// Frame time of ClassicMode with a finger moving on the slime, the whole game frame (input, slime
// simulation, drawing, present) as a player gets it:
//   BM_ClassicFrame/window:0: headless, every frame rasterised by our SoftwareRaster into a
//                             750 x 1334 target (the offscreen backend normally skips frames nobody reads)
//   BM_ClassicFrame/window:1: a real 450 x 800 window through SDL's OpenGL renderer on software GL
//                             (Mesa llvmpipe) under Xvfb; without a DISPLAY the benchmark starts
//                             its own Xvfb on a free display and stops it afterwards; vsync is off
// The figure of each is the median of the per-frame times (the counter "median_ms"); the mean is
// Google Benchmark's own. A frame's budget is 16.7 ms for 60 frames a second.
//   BM_WindowScene/hub0_quest1:N: the hub ("ModeSelection") or the quest menu ("QuestMainMenu") in
//                             the same window, no finger, to compare with the classic frame
// Run: build/bench/classic_frame [--benchmark_filter=window:0]

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "menus/GameScenes.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameDescriptor.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Graphics.h"
#include "platform/sdl/SdlRenderBackend.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
constexpr int kWarmUpFrames = 90;  // the scene's intro tweens and the first uploads settle

void UsePrivateFolders() {
    static const fs::path home =
        fs::temp_directory_path() / ("gloop-frame-bench-" + std::to_string(::getpid()));
    fs::create_directories(home / "Pictures");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (home / "Pictures").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// An Xvfb of our own when there is no display; stopped when the benchmark ends.
class OwnXvfb {
  public:
    OwnXvfb() {
        if (std::getenv("DISPLAY")) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd",  fd,          "-screen",
                                         "0",    "1024x900x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
        close(fds[1]);
        char number[16] = {};
        ssize_t n = pid_ ? read(fds[0], number, sizeof number - 1) : 0;
        close(fds[0]);
        if (n > 0) setenv("DISPLAY", (":" + std::string(number, strcspn(number, "\n"))).c_str(), 1);
    }
    ~OwnXvfb() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }

  private:
    pid_t pid_ = 0;
};

// Where the finger is in frame `frame`: circles over the middle of the slime, in screen pixels.
Vector2 FingerAt(long long frame) {
    float a = static_cast<float>(frame) * 0.15f;
    return {Screen::width * (0.5f + 0.22f * std::cos(a)), Screen::height * (0.45f + 0.12f * std::sin(a))};
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// `scene` run for the benchmark's frames; `finger` circles a finger over the middle of the screen.
void RunScene(benchmark::State& state, const std::string& scene, bool windowed, bool finger) {
    UsePrivateFolders();
    std::unique_ptr<OwnXvfb> xvfb;
    CommandLine options;
    options.scene = scene;
    options.headless = !windowed;
    if (windowed) {
        xvfb = std::make_unique<OwnXvfb>();
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        // The frame's own cost, not the wait for a refresh that Xvfb only pretends to have.
        setenv("SDL_RENDER_VSYNC", "0", 1);
    } else {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    GameDescriptor game;
    game.registerScenes = [] { RegisterGameScenes(); };
    if (!Application::Start(options, game)) {
        Application::Finish();
        state.SkipWithError(windowed ? "no window (is Xvfb installed?)" : "no offscreen renderer");
        return;
    }
    if (auto* sdl = dynamic_cast<SdlRenderBackend*>(Graphics::Backend())) {
        if (!windowed) sdl->SetDeferred(false);  // the window draws every frame as it presents it
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl->renderer(), &info);
        state.SetLabel(std::string(info.name) + " " + std::to_string(Screen::width) + "x" +
                       std::to_string(Screen::height));
    }
    long long frame = 0;
    auto step = [&] {
        if (finger)
            InputSystem::PushLiveEvent(
                {0, frame == 0 ? TouchPhase::Began : TouchPhase::Moved, FingerAt(frame)});
        ++frame;
        return Application::Step();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) step();
    std::vector<double> ms;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!step()) state.SkipWithError("the run ended");
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(ms);
    state.counters["draw_calls"] = Graphics::FrameStats().drawCalls;
    Application::Finish();
}
}  // namespace

static void BM_ClassicFrame(benchmark::State& state) {
    RunScene(state, "ClassicMode", state.range(0) == 1, true);
}
BENCHMARK(BM_ClassicFrame)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();

// The hub and the quest menu in the same window, untouched, to compare with the classic frame.
static void BM_WindowScene(benchmark::State& state) {
    static const char* const kScenes[] = {"ModeSelection", "QuestMainMenu"};
    RunScene(state, kScenes[state.range(0)], true, false);
}
BENCHMARK(BM_WindowScene)
    ->ArgName("hub0_quest1")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();

BENCHMARK_MAIN();
