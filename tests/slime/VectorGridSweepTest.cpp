// The slime grid sweep's two shortcuts, pushes that wait for the sweep and colour blocks that sleep
// once their colours rest, checked against the point-by-point form: three grids (point by point,
// four lanes, eight lanes) get the same calls, and every number they hold must agree to the bit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "slime/SlimeRig.h"
#include "slime/VectorGrid.h"
#include "slime/VectorGridData.h"
#include "support/EngineFixture.h"

namespace {

uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

bool SameBits(Color a, Color b) {
    return Bits(a.r) == Bits(b.r) && Bits(a.g) == Bits(b.g) && Bits(a.b) == Bits(b.b) &&
           Bits(a.a) == Bits(b.a);
}

std::string Show(Color c) {
    std::ostringstream s;
    s << std::setprecision(9) << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return s.str();
}

// Every point field of `got` and its mesh against `want`, to the bit; the first difference is named.
// Also checks that got's mesh shows got's own colours.
testing::AssertionResult SameState(const VectorGrid& got, const VectorGrid& want) {
    const VectorGridData &x = got.data(), &y = want.data();
    if (x.count() != y.count())
        return testing::AssertionFailure() << "sizes " << x.count() << " vs " << y.count();
    struct Floats {
        const char* name;
        const std::vector<float>&a, &b;
    };
    const Floats floats[] = {{"px", x.px, y.px},
                             {"py", x.py, y.py},
                             {"pz", x.pz, y.pz},
                             {"vx", x.vx, y.vx},
                             {"vy", x.vy, y.vy},
                             {"vz", x.vz, y.vz},
                             {"ax", x.ax, y.ax},
                             {"ay", x.ay, y.ay},
                             {"az", x.az, y.az},
                             {"damping", x.damping, y.damping},
                             {"lastForceTime", x.lastForceTime, y.lastForceTime}};
    struct Colours {
        const char* name;
        const Color *a, *b;
    };
    const Colours colours[] = {
        {"color", x.color.data(), y.color.data()},
        {"targetColor", x.targetColor.data(), y.targetColor.data()},
        {"initialColor", x.initialColor.data(), y.initialColor.data()},
        {"mesh colour", got.m_Mesh->colors.data(), want.m_Mesh->colors.data()},
        {"mesh colour against the grid's own", got.m_Mesh->colors.data(), x.color.data()}};
    for (int i = 0; i < x.count(); ++i) {
        for (const Floats& f : floats)
            if (Bits(f.a[i]) != Bits(f.b[i]))
                return testing::AssertionFailure()
                       << std::setprecision(9) << f.name << "[" << i << "]: " << f.a[i] << " vs " << f.b[i];
        for (const Colours& c : colours)
            if (!SameBits(c.a[i], c.b[i]))
                return testing::AssertionFailure()
                       << c.name << "[" << i << "]: " << Show(c.a[i]) << " vs " << Show(c.b[i]);
        const Vector3 u = got.m_Mesh->vertices[i], v = want.m_Mesh->vertices[i];
        if (Bits(u.x) != Bits(v.x) || Bits(u.y) != Bits(v.y) || Bits(u.z) != Bits(v.z))
            return testing::AssertionFailure() << "mesh vertex [" << i << "]";
    }
    return testing::AssertionSuccess();
}

class VectorGridSweepTest : public EngineFixture {
  protected:
    static constexpr int kForms = 3;    // point by point, four lanes, eight lanes
    static constexpr int kHeight = 13;  // an odd height: columns start inside blocks, the last block is short

    void SetUp() override {
        EngineFixture::SetUp();
        Screen::width = 750, Screen::height = 1334;  // the grid's width follows the screen's shape: 7 columns
    }
    void TearDown() override {
        VectorGridData::s_FastKernels = true;
        VectorGridData::s_Avx2 = true;
        Time::time = 0;
        EngineFixture::TearDown();
    }
    static void UseForm(int k) {
        VectorGridData::s_FastKernels = k > 0;
        VectorGridData::s_Avx2 = k == 2;
    }
    // Three equal grids, 0.25 apart (binary-exact places), with start colours that settle quickly.
    void Build(const std::function<void(VectorGrid&)>& extra = nullptr) {
        auto setup = [&](VectorGrid& g) {
            g.m_GridHeight = kHeight;
            g.m_GridScale = 0.25f;
            g.m_ThickLineSpawnColor = {0.5f, 1, 0.25f, 1};
            g.m_ThinLineSpawnColor = {1, 0.75f, 1, 0.5f};
            if (extra) extra(g);
        };
        for (int k = 0; k < kForms; ++k) {
            UseForm(k);
            rigs[k] = SlimeRig::Make(setup);
        }
        ASSERT_TRUE(rigs[1].grid->data().CanonicalSprings());
        ASSERT_EQ(rigs[0].grid->data().width(), 7);
    }
    // Runs op on each grid with that grid's own form switched on.
    void Each(const std::function<void(VectorGrid&)>& op) {
        for (int k = 0; k < kForms; ++k) {
            UseForm(k);
            op(*rigs[k].grid);
        }
    }
    void Step() {
        Each([](VectorGrid& g) { g.Step(); });
    }
    // Both sweeps hold what the point-by-point grid holds, and every mesh shows its grid's colours.
    testing::AssertionResult Agree() {
        testing::AssertionResult own = SameState(*rigs[0].grid, *rigs[0].grid);
        if (!own) return own << " (point by point)";
        for (int k = 1; k < kForms; ++k) {
            testing::AssertionResult r = SameState(*rigs[k].grid, *rigs[0].grid);
            if (!r) return r << (k == 1 ? " (four lanes)" : " (eight lanes)");
        }
        return testing::AssertionSuccess();
    }
    // The bits of the point-by-point grid's colours, targets and mesh colours.
    std::vector<uint32_t> ColourBits() const {
        const VectorGrid& g = *rigs[0].grid;
        std::vector<uint32_t> bits;
        for (int i = 0; i < g.data().count(); ++i)
            for (Color c : {g.data().color[i], g.data().targetColor[i], g.m_Mesh->colors[i]})
                for (float ch : {c.r, c.g, c.b, c.a}) bits.push_back(Bits(ch));
        return bits;
    }
    // Steps until a frame changes no colour, then two frames more, in which the sweeps' blocks sleep.
    void SettleColours() {
        for (int f = 0; f < 3000; ++f) {
            const std::vector<uint32_t> before = ColourBits();
            Step();
            ASSERT_TRUE(Agree()) << "settling, frame " << f;
            if (ColourBits() == before) {
                for (int more = 0; more < 2; ++more) {
                    Step();
                    ASSERT_TRUE(Agree()) << "settled, frame " << more;
                }
                return;
            }
        }
        FAIL() << "the colours never came to rest";
    }
    // A point's place as built: the grid sits at the origin, so scene and grid frame agree.
    static Vector3 At(int x, int y) {
        return {0.25f * x - 0.25f * 7 * 0.5f, 0.25f * y - 0.25f * kHeight * 0.5f, 0.f};
    }

    SlimeRig rigs[kForms];
    GateReset gate;
};

// ---- pushes wait for the sweep ----

TEST_F(VectorGridSweepTest, HandleReadRightAfterAPushSeesThePush) {
    ASSERT_NO_FATAL_FAILURE(Build());
    struct Read {
        const char* name;
        std::function<std::vector<float>(const VectorGridPoint&)> get;
    };
    const Read reads[] = {
        {"m_Acceleration",
         [](const VectorGridPoint& p) {
             const Vector3 a = p.m_Acceleration();
             return std::vector<float>{a.x, a.y, a.z};
         }},
        {"m_Damping", [](const VectorGridPoint& p) { return std::vector<float>{p.m_Damping()}; }},
        {"m_TargetColor",
         [](const VectorGridPoint& p) {
             const Color c = p.m_TargetColor();
             return std::vector<float>{c.r, c.g, c.b, c.a};
         }},
        {"m_LastForceTime", [](const VectorGridPoint& p) { return std::vector<float>{p.m_LastForceTime()}; }},
    };
    // Each read is the first one after its push; the pushes pile up on the same points.
    float t = 1.f;
    for (const Read& r : reads) {
        SCOPED_TRACE(r.name);
        t += 0.25f;
        Time::time = t;
        const Vector3 c = At(3, 5) + Vector3(0.05f * t, -0.03f * t, 0), q = c - Vector3(0.1f, 0.05f, 0);
        const Color paint(t - 1.f, 0.9f, 1.5f - t, 1);
        std::vector<float> before, seen[kForms];
        for (int k = 0; k < kForms; ++k) {
            UseForm(k);
            VectorGrid& g = *rigs[k].grid;
            if (k == 0) before = r.get(g.m_VectorGridPoints(3, 5));
            g.AddGridForce(c, q, -1.f, 0.2f, paint, true);
            for (auto [x, y] : {std::pair{3, 5}, {2, 5}, {3, 6}, {4, 4}}) {
                const std::vector<float> v = r.get(g.m_VectorGridPoints(x, y));
                seen[k].insert(seen[k].end(), v.begin(), v.end());
            }
        }
        const std::vector<float> centre(seen[0].begin(), seen[0].begin() + static_cast<long>(before.size()));
        EXPECT_NE(centre, before) << "the push reached the point";
        for (int k = 1; k < kForms; ++k) {
            ASSERT_EQ(seen[k].size(), seen[0].size());
            for (size_t i = 0; i < seen[0].size(); ++i)
                EXPECT_EQ(Bits(seen[k][i]), Bits(seen[0][i])) << "form " << k << ", value " << i;
        }
    }
    Step();
    EXPECT_TRUE(Agree());
}

// A write through a handle or a grid operation between a push and the frame lands after the push:
// the push worked on the values as they were when it was made.
TEST_F(VectorGridSweepTest, WriteAfterAPushComesAfterIt) {
    struct Case {
        const char* name;
        std::function<void(VectorGridPoint)> write;
    };
    const Case cases[] = {
        // Moved out of the finger's reach: the push must still have reached it.
        {"m_Position", [](VectorGridPoint p) { p.m_Position(At(3, 5) + Vector3(0.6f, 0, 0.1f)); }},
        {"m_InverseMass", [](VectorGridPoint p) { p.m_InverseMass(0.25f); }},
        // A push scales the damping; a later write replaces it.
        {"m_Damping", [](VectorGridPoint p) { p.m_Damping(0.5f); }},
        {"m_Acceleration",
         [](VectorGridPoint p) {
             p.m_Acceleration({0.01f, -0.02f, 0.03f});
         }},
        {"m_TargetColor",
         [](VectorGridPoint p) {
             p.m_TargetColor({0.2f, 0.4f, 0.6f, 1});
         }},
        {"m_LastForceTime", [](VectorGridPoint p) { p.m_LastForceTime(0.5f); }},
        // The grid's own point operations settle too.
        {"VectorGridData::SetPosition",
         [](VectorGridPoint p) { p.grid()->SetPosition(p.index(), At(3, 5) + Vector3(0, 0.6f, 0)); }},
        {"VectorGridData::InitPoint",
         [](VectorGridPoint p) { p.grid()->InitPoint(p.index(), At(3, 5), 2.f, 0.1f, Color(0, 1, 0, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build([](VectorGrid& g) {
            g.m_ColorRevertEnabled = true;
            g.m_ColorRevertDelay = 1.f;
        }));
        GateReset down(true);
        Time::time = 2.f;
        Each([&](VectorGrid& g) {
            g.AddGridForce(At(3, 5), At(3, 5) - Vector3(0.05f, 0, 0), -1.f, 0.2f, Color(1, 0, 0, 1), true);
            c.write(g.m_VectorGridPoints(3, 5));
        });
        for (int f = 0; f < 3; ++f) {
            Step();
            ASSERT_TRUE(Agree()) << "frame " << f;
        }
    }
}

// More pushes in a frame than may wait: a ninth applies the first eight at once and waits itself.
// Overlapping pushes with their own paint make the order visible in the damping and the colours.
TEST_F(VectorGridSweepTest, ManyPushesInOneFrameMatchPointByPoint) {
    ASSERT_NO_FATAL_FAILURE(Build([](VectorGrid& g) {
        g.m_ColorRevertEnabled = true;
        g.m_ColorRevertDelay = 0.1f;
    }));
    GateReset down(true);
    const int counts[] = {1, 7, 8, 9, 11, 16, 17, 0, 3, 0, 0};
    for (int f = 0; f < static_cast<int>(std::size(counts)); ++f) {
        Time::time = f / 60.f;
        Each([&](VectorGrid& g) {
            for (int k = 0; k < counts[f]; ++k) {
                const float a = 0.7f * k + f;
                const Vector3 c(0.4f * std::cos(a), 0.6f * std::sin(a), 0), q = c + Vector3(0.05f, -0.04f, 0);
                const Color paint(0.1f * (k % 10), 1.f - 0.07f * k, 0.5f, 1);
                g.AddGridForce(c, q, k % 3 ? -1.f : 0.5f, 0.15f + 0.02f * (k % 5), paint, k % 4 != 3);
            }
            g.Step();
        });
        ASSERT_TRUE(Agree()) << "frame " << f << ", " << counts[f] << " pushes";
    }
    int moved = 0;
    for (int i = 0; i < rigs[0].grid->data().count(); ++i) moved += rigs[0].grid->data().pz[i] != 0;
    EXPECT_GT(moved, 10);
}

// A tint settles the waiting pushes first, so push-then-tint and tint-then-push stay different.
TEST_F(VectorGridSweepTest, TintKeepsItsPlaceAmongThePushes) {
    const Color paint(1, 0.1f, 0.1f, 1), tint(0.1f, 0.2f, 1, 1);
    Color centre[2];
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order == 0 ? "push, then tint" : "tint, then push");
        ASSERT_NO_FATAL_FAILURE(Build());
        Each([&](VectorGrid& g) {
            auto push = [&] { g.AddGridForce(At(3, 5), At(3, 5), -1.f, 0.2f, paint, true); };
            auto colour = [&] { g.AddGridColor(At(3, 5) + Vector3(0.1f, 0, 0), 0.f, 0.4f, tint); };
            if (order == 0)
                push(), colour(), push(), colour();
            else
                colour(), push(), colour(), push();
        });
        for (int k = 1; k < kForms; ++k)
            for (auto [x, y] : {std::pair{3, 5}, {4, 5}, {3, 4}, {2, 6}}) {
                UseForm(k);
                const Color got = rigs[k].grid->m_VectorGridPoints(x, y).m_TargetColor();
                UseForm(0);
                const Color want = rigs[0].grid->m_VectorGridPoints(x, y).m_TargetColor();
                EXPECT_TRUE(SameBits(got, want))
                    << "form " << k << " [" << x << ", " << y << "] " << Show(got) << " vs " << Show(want);
            }
        centre[order] = rigs[0].grid->m_VectorGridPoints(3, 5).m_TargetColor();
        Step();
        ASSERT_TRUE(Agree());
    }
    EXPECT_FALSE(SameBits(centre[0], centre[1])) << "the order shows in the colour";
}

// A size change rebuilds the points; pushes waiting for the old ones reach none of the new ones.
TEST_F(VectorGridSweepTest, RebuildWithPushesWaitingLeavesTheNewGridUntouched) {
    for (int height : {5, 21}) {
        SCOPED_TRACE(height);
        ASSERT_NO_FATAL_FAILURE(Build());
        Time::time = 3.f;
        Each([&](VectorGrid& g) {
            for (int k = 0; k < 5; ++k)  // spread over the grid, far corner included
                g.AddGridForce(At(k + 1, 2 * k + 1), At(k + 1, 2 * k + 1), -1.f, 0.5f, Color(1, 0, 0, 1),
                               true);
            g.m_GridHeight = height;
            g.Step();
        });
        ASSERT_EQ(rigs[1].grid->data().height(), height);
        ASSERT_TRUE(Agree());
        for (int k = 1; k < kForms; ++k) {
            const VectorGridData& d = rigs[k].grid->data();
            for (int i = 0; i < d.count(); ++i) {
                ASSERT_EQ(d.pz[i], 0.f) << "form " << k << " point " << i;
                ASSERT_EQ(d.lastForceTime[i], 0.f) << "form " << k << " point " << i;
                ASSERT_TRUE(SameBits(d.targetColor[i], d.initialColor[i])) << "form " << k << " point " << i;
            }
        }
    }
}

// A finger held still for seconds. Its paint moves a target channel a fixed share of the way to
// the paint's 0 with every push, and a clamped point keeps its damping from frame to frame, so each
// push shrinks it by 0.6: both pass through the tiny (subnormal) floats, where a waiting push must
// still give what an immediate one gives.
TEST_F(VectorGridSweepTest, FingerHeldForSecondsMatchesPointByPoint) {
    struct Case {
        const char* name;
        int x, y;
        bool paint;
    };
    const Case cases[] = {{"painting an inner point", 3, 6, true}, {"pushing a clamped edge", 0, 6, false}};
    auto hold = [&](const Case& c) {  // a lambda, so that a failing case does not end the others
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build());
        GateReset down(true);
        for (int f = 0; f < 240; ++f) {
            Time::time = f / 60.f;
            Each([&](VectorGrid& g) {
                g.AddGridForce(At(c.x, c.y), At(c.x, c.y) + Vector3(0.02f, 0, 0), -1.f, 0.1f,
                               Color(0, 0, 1, 1), c.paint);
                g.Step();
            });
            ASSERT_TRUE(Agree()) << "frame " << f;
        }
    };
    for (const Case& c : cases) hold(c);
}

// ---- colour blocks sleep ----

// Once the colours rest, each of these can change a block's colours again; the sweeps must see it.
// The grids revert colours after a long delay, so nothing drifts back unless a case makes it.
TEST_F(VectorGridSweepTest, SleepingColoursWakeForEverythingThatCanChangeThem) {
    constexpr float kNow = 5.f, kLongAgo = -1000.f;
    const Color red(1, 0, 0, 1), white(1, 1, 1, 1);
    const float almostOne = std::nextafter(1.f, 0.f);
    using PointOp = std::function<void(VectorGrid&, VectorGridPoint)>;
    struct Case {
        const char* name;
        PointOp prepare, change;
    };
    const Case cases[] = {
        {"target colour through the handle", nullptr,
         [&](VectorGrid&, VectorGridPoint p) { p.m_TargetColor(red); }},
        {"shown colour through the handle", nullptr,
         [&](VectorGrid&, VectorGridPoint p) {
             p.m_Color({0, 0, 1, 1});
         }},
        {"start colour of a drifting point through the handle",
         [&](VectorGrid&, VectorGridPoint p) { p.m_LastForceTime(kLongAgo); },
         [&](VectorGrid&, VectorGridPoint p) { p.m_InitialColor(red); }},
        {"target written into the array, then ColoursChanged", nullptr,
         [&](VectorGrid& g, VectorGridPoint p) {
             g.data().targetColor[p.index()] = {0, 1, 0, 1};
             g.data().ColoursChanged(p.index());
         }},
        {"tint", nullptr,
         [&](VectorGrid& g, VectorGridPoint p) { g.AddGridColor(p.m_Position(), 0.f, 0.3f, red); }},
        {"push with paint, left for the sweep", nullptr,
         [&](VectorGrid& g, VectorGridPoint p) {
             g.AddGridForce(p.m_Position(), p.m_Position(), -0.001f, 0.1f, {0, 0, 1, 1}, true);
         }},
        {"push with paint, settled at once by a handle read", nullptr,
         [&](VectorGrid& g, VectorGridPoint p) {
             g.AddGridForce(p.m_Position(), p.m_Position(), -0.001f, 0.1f, {0, 0, 1, 1}, true);
             (void)p.m_TargetColor();
         }},
        // 1 - 2^-24 drifting towards 1 at speed 0.1 stays where it is; at 0.6 it reaches 1.
        {"revert speed",
         [&](VectorGrid&, VectorGridPoint p) {
             p.m_LastForceTime(kLongAgo);
             p.m_InitialColor(white);
             p.m_TargetColor({almostOne, almostOne, almostOne, almostOne});
         },
         [&](VectorGrid& g, VectorGridPoint) { g.m_ColorRevertSpeed = 0.6f; }},
        {"mesh colour buffer replaced", nullptr,
         [&](VectorGrid& g, VectorGridPoint) {
             std::vector<Color> fresh(g.m_Mesh->colors.size(), Color::clear());
             g.m_Mesh->colors.swap(fresh);  // the old buffer lives on in `fresh` until the swap is done
         }},
        // Starting to drift back goes through no colour setter at all.
        {"starts drifting: last push time through the handle",
         [&](VectorGrid&, VectorGridPoint p) { p.m_TargetColor(red); },
         [&](VectorGrid&, VectorGridPoint p) { p.m_LastForceTime(kLongAgo); }},
        {"starts drifting: delay shortened", [&](VectorGrid&, VectorGridPoint p) { p.m_TargetColor(red); },
         [&](VectorGrid& g, VectorGridPoint) { g.m_ColorRevertDelay = 1.f; }},
        {"starts drifting: revert switched on",
         [&](VectorGrid& g, VectorGridPoint p) {
             g.m_ColorRevertEnabled = false;
             p.m_TargetColor(red);
             p.m_LastForceTime(kLongAgo);
         },
         [&](VectorGrid& g, VectorGridPoint) { g.m_ColorRevertEnabled = true; }},
    };
    // An interior point inside a block, and a clamped edge point that starts one.
    for (auto [px, py] : {std::pair{3, 5}, {6, 2}}) {
        const int x = px, y = py;  // plain names, so that the lambdas below can capture them
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at [" + std::to_string(x) + ", " + std::to_string(y) + "]");
            ASSERT_NO_FATAL_FAILURE(Build([](VectorGrid& g) {
                g.m_ColorRevertEnabled = true;
                g.m_ColorRevertDelay = 100.f;
                g.m_ColorRevertSpeed = 0.1f;
            }));
            Time::time = kNow;
            if (c.prepare) Each([&](VectorGrid& g) { c.prepare(g, g.m_VectorGridPoints(x, y)); });
            ASSERT_NO_FATAL_FAILURE(SettleColours());
            Each([&](VectorGrid& g) { c.change(g, g.m_VectorGridPoints(x, y)); });
            const std::vector<uint32_t> changed = ColourBits();
            for (int f = 0; f < 40; ++f) {
                Step();
                ASSERT_TRUE(Agree()) << "frame " << f << " after the change";
            }
            EXPECT_NE(ColourBits(), changed) << "the frames eased some colour after the change";
        }
    }
}

// Painted points rest under their paint while the revert delay runs; the frame after it has passed
// they start drifting back, sleeping blocks included.
TEST_F(VectorGridSweepTest, DriftBackStartsOnTimeAfterTheColoursSlept) {
    ASSERT_NO_FATAL_FAILURE(Build([](VectorGrid& g) {
        g.m_ColorRevertEnabled = true;
        g.m_ColorRevertDelay = 0.5f;
    }));
    Time::time = 1.f;
    Each([&](VectorGrid& g) { g.AddGridForce(At(3, 5), At(3, 5), -0.001f, 0.2f, Color(0, 0, 1, 1), true); });
    ASSERT_NO_FATAL_FAILURE(SettleColours());  // the clock stands still meanwhile
    UseForm(0);
    const Color painted = rigs[0].grid->m_VectorGridPoints(3, 5).m_TargetColor();
    ASSERT_FALSE(SameBits(painted, rigs[0].grid->m_VectorGridPoints(3, 5).m_InitialColor()));
    for (int tick = -3; tick <= 4; ++tick) {
        Time::time = 1.5f + tick / 64.f;  // binary-exact times around the end of the delay
        Step();
        ASSERT_TRUE(Agree()) << "tick " << tick;
        UseForm(0);
        const bool drifted = !SameBits(rigs[0].grid->m_VectorGridPoints(3, 5).m_TargetColor(), painted);
        EXPECT_EQ(drifted, tick > 0) << "tick " << tick;  // later than the delay, not at it
    }
}

}  // namespace
