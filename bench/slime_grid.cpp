// How fast the slime body steps. One frame = the touch step (two moving fingers pushing through
// AddGridForce) + spring pass + point pass + mesh update, on 30 x 30, 55 x 95 and 200 x 200 grids.
//
//   BM_GridFrame/W/H           the game's grid (per-field arrays, one sweep eight or four lanes wide)
//   BM_GridFrameReference/W/H  the same algorithm with one object per point (bench/slime_grid/),
//                              rewriting the mesh's triangle list every frame as the plain form does
//   BM_GridFrameReferenceKeepingTriangles/W/H
//                              the same, but leaving the unchanged triangle list alone as the game does
//   BM_GridFrameAtRest/W/H     the game's grid after the gate froze and the velocities died out
//   BM_CopyFloor/W/H           reads and writes the bytes a frame moves, with no arithmetic
//   BM_AddGridForce/W/H        one finger's push on a dented grid, applied on its own (not left for a sweep)
//
// Before timing anything the program plays 600 scripted frames through both grids and stops with
// an error unless every position agrees within 1e-5. At the end it prints the ratios.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "slime_grid/ReferenceGrid.h"
#include "slime_grid/Script.h"

namespace {

constexpr float kScale = kSlimeGridScale;
// The scenes' spring stiffness (a grid at 0.28 rings up and flies apart under two busy fingers).
constexpr float kStiffness = 0.2f;

// A VectorGrid on its own object with the scenes' values, tuned like classic play (rest scalar 0.1,
// damping 0.1).
VectorGrid* MakeGrid(int w, int h) {
    Screen::width = w * 1000, Screen::height = h * 1000;  // no mode: width = screen ratio x height
    Engine::BuildScope scope;
    GameObject* c = GameObject::Create("SlimeController");
    c->AddComponent<SlimeController>();
    GameObject* o = GameObject::Create("VectorGrid");
    auto* g = o->AddComponent<VectorGrid>();
    g->_SlimeController = c;
    ApplySlimeSceneValues(*g);
    g->m_GridHeight = h;
    g->m_RestDistanceScalar = 0.1f;
    g->m_VelocityDamping = 0.1f;
    g->Start();
    return g;
}

reference::Grid MakeReference(int w, int h) {
    reference::Settings s;
    s.width = w, s.height = h, s.scale = kScale, s.springStiffness = kStiffness;
    s.thick = s.thin = Color::white();
    s.revertSpeed = 0.03f;
    return reference::Grid(s);
}

// The controller's part of a frame: each finger pushes from where it was to where it is.
struct Fingers {
    Vector3 prev[2];
    bool down = false;
    template <class Push>
    void Step(int f, int w, int h, Push&& push) {
        for (int i = 0; i < 2; ++i) {
            Vector3 c = script::Finger(i, f, w, h, kScale);
            push(c, down ? prev[i] : c);
            prev[i] = c;
        }
        down = true;
    }
};

// One scripted frame on the game's grid; returns the gate state it ran with.
void GameFrame(VectorGrid& g, Fingers& fingers, int f, bool alwaysPressed) {
    const int phase = f % script::kCycle;
    const bool pressed = alwaysPressed || phase < script::kPressedFrames;
    Time::time = static_cast<float>(f) / 60.f;
    if (pressed) {
        SlimeController::m_bDown = true;
        fingers.Step(f, g.data().width(), g.data().height(), [&](Vector3 c, Vector3 q) {
            g.AddGridForce(c, q, script::kForce, script::kRadius, script::kTouchColor, true);
        });
    } else if (SlimeController::m_bDown) {
        SlimeController::m_bDown = false;
        SlimeController::m_fUpDelay = 5.f;
        fingers.down = false;
    }
    g.Step();
    if (SlimeController::m_fUpDelay > 0) SlimeController::m_fUpDelay -= Time::fixedDeltaTime;
}

void ReferenceFrame(reference::Grid& r, Fingers& fingers, int f, int w, int h, bool alwaysPressed,
                    bool& bDown, float& upDelay) {
    const int phase = f % script::kCycle;
    const bool pressed = alwaysPressed || phase < script::kPressedFrames;
    const float now = static_cast<float>(f) / 60.f;
    if (pressed) {
        bDown = true;
        fingers.Step(f, w, h, [&](Vector3 c, Vector3 q) {
            r.AddGridForce(c, q, script::kForce, script::kRadius, script::kTouchColor, true, now);
        });
    } else if (bDown) {
        bDown = false;
        upDelay = 5.f;
        fingers.down = false;
    }
    r.Frame(bDown || upDelay > 0, now);
    if (upDelay > 0) upDelay -= Time::fixedDeltaTime;
}

void ResetGate() {
    SlimeController::m_bDown = false;
    SlimeController::m_fUpDelay = 0;
}

// 600 frames of the script through both grids: the largest position difference.
float CrossCheck(int w, int h) {
    Engine::Shutdown();
    ResetGate();
    VectorGrid* g = MakeGrid(w, h);
    reference::Grid r = MakeReference(w, h);
    Fingers fg, fr;
    bool bDown = false;
    float upDelay = 0;
    for (int f = 0; f < script::kCycle; ++f) {
        GameFrame(*g, fg, f, false);
        ReferenceFrame(r, fr, f, w, h, false, bDown, upDelay);
    }
    float worst = 0, deepest = 0;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const Vector3 a = g->m_VectorGridPoints(x, y).m_Position(), b = r.At(x, y).m_Position;
            worst = std::max({worst, std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
            deepest = std::max(deepest, std::fabs(a.z));
            if (std::isnan(a.x + a.y + a.z + b.x + b.y + b.z)) worst = INFINITY;
        }
    if (deepest < 0.05f) {  // the script must really dent the slime
        std::fprintf(stderr, "cross-check %dx%d: the script left the slime almost flat (%g)\n", w, h,
                     deepest);
        worst = INFINITY;
    }
    Engine::Shutdown();
    ResetGate();
    return worst;
}

void BM_GridFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Engine::Shutdown();
    ResetGate();
    VectorGrid* g = MakeGrid(w, h);
    Fingers fingers;
    int f = 0;
    for (int i = 0; i < 120; ++i) GameFrame(*g, fingers, f++, true);
    for (auto _ : state) {
        GameFrame(*g, fingers, f++, true);
        benchmark::DoNotOptimize(g->m_Mesh->vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
    Engine::Shutdown();
    ResetGate();
}

void ReferenceFrames(benchmark::State& state, bool rewriteTriangles) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    reference::Grid r = MakeReference(w, h);
    r.rewriteTriangles = rewriteTriangles;
    Fingers fingers;
    bool bDown = false;
    float upDelay = 0;
    int f = 0;
    for (int i = 0; i < 120; ++i) ReferenceFrame(r, fingers, f++, w, h, true, bDown, upDelay);
    for (auto _ : state) {
        ReferenceFrame(r, fingers, f++, w, h, true, bDown, upDelay);
        benchmark::DoNotOptimize(r.mesh.vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}
void BM_GridFrameReference(benchmark::State& state) {
    ReferenceFrames(state, true);
}
void BM_GridFrameReferenceKeepingTriangles(benchmark::State& state) {
    ReferenceFrames(state, false);
}

// Played through one script cycle, released, then left alone until the gate froze and every
// velocity decayed; from then on a frame has no touches and a closed gate.
void BM_GridFrameAtRest(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Engine::Shutdown();
    ResetGate();
    VectorGrid* g = MakeGrid(w, h);
    Fingers fingers;
    int f = 0;
    for (; f < script::kCycle; ++f) GameFrame(*g, fingers, f, false);
    ResetGate();
    for (int i = 0; i < 300; ++i) {
        Time::time = static_cast<float>(f++) / 60.f;
        g->Step();
    }
    for (auto _ : state) {
        Time::time = static_cast<float>(f++) / 60.f;
        g->Step();
        benchmark::DoNotOptimize(g->m_Mesh->vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
    Engine::Shutdown();
}

// The bytes a moving frame of the game's grid reads and writes per point, counting each array it
// touches once (the sweep's spring-pull ring stays in the first-level cache and is not counted;
// stiffness, damping and masses are uniform in the scenes, so the sweep reads them as constants,
// and the pushes are applied inside the sweep):
//   read:  positions, rest positions, velocities, accelerations (48); damping, last-force time,
//          clamp byte, three spring activity bytes (12); three rest lengths (12); colour,
//          target, start colour (48)                                                     = 120
//   write: positions, velocities, accelerations (36); damping (4); colour, target (32); mesh
//          vertex and colour (28)                                                          = 100
constexpr size_t kReadPerPoint = 120, kWritePerPoint = 100;

void BM_CopyFloor(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0) * state.range(1));
    std::vector<uint64_t> src((n * kReadPerPoint + 7) / 8, 0x0101010101010101ull),
        dst((n * kWritePerPoint + 7) / 8);
    const size_t copied = dst.size();
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), copied * 8);
        uint64_t rest = 0;
        for (size_t i = copied; i < src.size(); ++i) rest |= src[i];
        benchmark::DoNotOptimize(rest);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n * (kReadPerPoint + kWritePerPoint)));
}

// One finger's push on a grid dented by the script; the pushed points' damping and accelerations
// are put back every 256 pushes (a frame would) so they do not shrink into subnormal floats.
void BM_AddGridForce(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Engine::Shutdown();
    ResetGate();
    VectorGrid* g = MakeGrid(w, h);
    Fingers fingers;
    int f = 0;
    for (; f < 200; ++f) GameFrame(*g, fingers, f, true);
    VectorGridData& d = g->data();
    // The fingers' paths ahead of time, so the time is the push's and not the script's sines.
    constexpr int kPushes = 4096;
    std::vector<std::pair<Vector3, Vector3>> path(kPushes);
    for (int k = 0; k < kPushes; ++k)
        path[k] = {script::Finger(k & 1, f + (k >> 1), w, h, kScale),
                   script::Finger(k & 1, f + (k >> 1) - 1, w, h, kScale)};
    int k = 0;
    for (auto _ : state) {
        const auto [c, q] = path[k & (kPushes - 1)];
        g->AddGridForce(c, q, script::kForce, script::kRadius, script::kTouchColor, true);
        d.Settle();  // a push on its own, not left for a sweep
        if ((++k & 255) == 0) {
            state.PauseTiming();
            d.damping = d.defaultDamping;
            std::fill(d.ax.begin(), d.ax.end(), 0.f);
            std::fill(d.ay.begin(), d.ay.end(), 0.f);
            std::fill(d.az.begin(), d.az.end(), 0.f);
            state.ResumeTiming();
        }
    }
    Engine::Shutdown();
    ResetGate();
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({30, 30})->Args({55, 95})->Args({200, 200})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_GridFrame)->Apply(Sizes);
BENCHMARK(BM_GridFrameReference)->Apply(Sizes);
BENCHMARK(BM_GridFrameReferenceKeepingTriangles)->Apply(Sizes);
BENCHMARK(BM_GridFrameAtRest)->Apply(Sizes);
BENCHMARK(BM_CopyFloor)->Apply(Sizes);
BENCHMARK(BM_AddGridForce)->Apply(Sizes);

// Keeps every run's time and prints the ratios the speed goals are stated in.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool aggregate = r.run_type == Run::RT_Aggregate;
            if (aggregate && r.aggregate_name != "median") continue;
            std::string name = r.run_name.function_name + "/" + r.run_name.args;
            const double us = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMicrosecond ? 1.0 : 1e-3);
            if (aggregate || !medians_.count(name)) medians_[name] = us;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Summary() const {
        std::printf("\n%-10s %12s %12s %12s %12s %12s %12s\n", "grid", "frame us", "reference x",
                    "(kept tri) x", "floor x", "rest/moving", "push us");
        for (const char* size : {"30/30", "55/95", "200/200"}) {
            auto get = [&](const char* bm) {
                auto it = medians_.find(std::string(bm) + "/" + size);
                return it == medians_.end() ? NAN : it->second;
            };
            const double frame = get("BM_GridFrame");
            std::printf("%-10s %12.2f %12.2f %12.2f %12.2f %12.3f %12.3f\n", size, frame,
                        get("BM_GridFrameReference") / frame,
                        get("BM_GridFrameReferenceKeepingTriangles") / frame, frame / get("BM_CopyFloor"),
                        get("BM_GridFrameAtRest") / frame, get("BM_AddGridForce"));
        }
        std::printf(
            "(reference x: how many times faster than one object per point; (kept tri) x: the same\n"
            " against a reference that also leaves the triangle list alone; floor x: times the copy\n"
            " floor; rest/moving: a frozen slime's frame over a moving one's; push: one finger)\n");
    }

  private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    Log::SetVerbose(false);
    for (auto [w, h] : {std::pair{30, 30}, std::pair{55, 95}, std::pair{200, 200}}) {
        const float worst = CrossCheck(w, h);
        std::fprintf(stderr, "cross-check %dx%d: largest position difference after 600 frames %g\n", w, h,
                     worst);
        if (!(worst <= 1e-5f)) {
            std::fprintf(stderr, "the grid and the reference disagree\n");
            return 1;
        }
    }
    // Read before Initialize, which takes the benchmark flags out of argv.
    const bool json = [&] {
        for (int i = 1; i < argc; ++i)
            if (std::strstr(argv[i], "--benchmark_format=json")) return true;
        return false;
    }();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter console;

    if (json) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        benchmark::RunSpecifiedBenchmarks(&console);
        console.Summary();
    }
    benchmark::Shutdown();
    return 0;
}
