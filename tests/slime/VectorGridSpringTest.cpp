// The spring arithmetic: SqrtFast's exact floats and one spring step worked out by hand.

#include <gtest/gtest.h>

#include "slime/SlimeRig.h"
#include "slime/VectorGridData.h"
#include "slime/VectorGridPoint.h"
#include "slime/VectorGridSpring.h"

namespace {
using Type = VectorGridSpring::GridSpringType;

TEST(SqrtFastTest, GivesTheExactFloatsOfOneNewtonStep) {
    struct Case {
        float z, expected;
    };
    const Case cases[] = {
        {0.f, 0.f},
        {1.f, 0x1.ff223ep-1f},     // 0.998308122
        {2.f, 0x1.69f2aep+0f},     // 1.41385925
        {0.25f, 0x1.ff223ep-2f},   // 0.499154061
        {1e-6f, 0x1.05efecp-10f},  // 0.000999211101
        {1e6f, 0x1.f3271ap+9f},    // 998.305481
    };
    for (const Case& c : cases) EXPECT_EQ(VectorGridSpring::SqrtFast(c.z), c.expected) << "z = " << c.z;
}

// Five free points on a line, hand-wired with binary-exact distances: 0-1 stretched (0.25 apart,
// rest 0.125), 1-2 exactly at rest (0.125), 2-3 compressed (0.0625 apart, rest 0.125), and point 4
// alone with an anchor, pulled 0.25 off its rest place.
class SpringStepTest : public ::testing::Test {
  protected:
    void Build() {
        g.Resize(5, 1);
        const float xs[] = {0.f, 0.25f, 0.375f, 0.4375f, 1.f};
        for (int i = 0; i < 5; ++i) g.InitPoint(i, {xs[i], 0, 0}, 1.f, 0.1f, Color::white());
        VectorGridPoint p[5] = {{&g, 0}, {&g, 1}, {&g, 2}, {&g, 3}, {&g, 4}};
        for (int i = 0; i < 3; ++i) {
            p[i].ConnectTo(p[i + 1], Type::Right, 0.28f, 0.06f, 1.f);
            p[i].m_GridSpring(0).m_RestDistance(0.125f);
        }
        p[4].ConnectTo(p[4], Type::OriginalPosition, 0.5f, 0.1f, 1.f);
        g.ox[4] = 0.75f;
        g.vy[1] = 0.1f;  // relative velocity along the stretched spring's damping
        ASSERT_TRUE(g.CanonicalSprings());
    }
    VectorGridData g;
};

TEST_F(SpringStepTest, StretchedPullsAtRestAndCompressedDoNothingAnchorPullsBack) {
    Build();
    g.SpringPass(true);
    // 0-1: delta = p0 - p1 = (-0.25, 0, 0): f = 0.28 * (-1) * (0.25 - 0.125) - 0.06 * (v1 - v0)
    //      = (-0.035, -0.006, 0); point 0 gets -f, point 1 gets +f.
    EXPECT_NEAR(g.ax[0], 0.035f, 1e-4f);
    EXPECT_FLOAT_EQ(g.ay[0], 0.006f);
    EXPECT_NEAR(g.ax[1], -0.035f, 1e-4f);
    EXPECT_FLOAT_EQ(g.ay[1], -0.006f);
    EXPECT_EQ(g.ax[0], -g.ax[1]);
    // 1-2 at rest and 2-3 compressed pull nobody.
    EXPECT_EQ(g.ax[2], 0.f);
    EXPECT_EQ(g.ax[3], 0.f);
    EXPECT_EQ(g.ay[2], 0.f);
    // The anchor: delta = o - p = (-0.25, 0, 0), rest 0: 0.5 * 0.25 back towards its rest place.
    EXPECT_NEAR(g.ax[4], -0.125f, 5e-4f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.az[i], 0.f);

    // The fused frame moves each point by exactly those pulls (velocity += acceleration, position
    // += velocity), whichever way it runs.
    const std::vector<float> ax = g.ax, ay = g.ay;
    for (bool fast : {true, false}) {
        Build();
        VectorGridData::s_FastKernels = fast;
        std::vector<Vector3> vertices(5);
        std::vector<Color> colors(5);
        Vector3 lo, hi;
        const std::vector<float> x0 = g.px;
        g.Frame(true, false, 0, 0, 0, vertices.data(), colors.data(), lo, hi);
        VectorGridData::s_FastKernels = true;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(g.px[i], x0[i] + ax[i]) << i << (fast ? " four-lane" : " point by point");
            EXPECT_EQ(vertices[i].x, g.px[i]);
        }
        EXPECT_EQ(g.py[1], 0.1f + ay[1]);  // the velocity it had plus the pull
        EXPECT_EQ(hi.x, g.px[4]);
    }
}

TEST_F(SpringStepTest, ClosedGateLeavesEveryAccelerationZero) {
    Build();
    g.SpringPass(false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.ax[i], 0.f);
        EXPECT_EQ(g.ay[i], 0.f);
        EXPECT_EQ(g.az[i], 0.f);
    }
    // Nor does the fused frame pull: only point 1's own velocity moves it.
    std::vector<Vector3> vertices(5);
    std::vector<Color> colors(5);
    Vector3 lo, hi;
    g.Frame(false, false, 0, 0, 0, vertices.data(), colors.data(), lo, hi);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(vertices[i].x, std::vector<float>({0.f, 0.25f, 0.375f, 0.4375f, 1.f})[i]);
    EXPECT_EQ(vertices[1].y, 0.1f);
    // A spring's own Update reads the shared gate.
    {
        GateReset closed;
        VectorGridPoint(&g, 0).UpdateSprings();
        EXPECT_EQ(g.ax[0], 0.f);
    }
    GateReset settling(false, 0.5f);
    VectorGridPoint(&g, 0).UpdateSprings();
    EXPECT_GT(g.ax[0], 0.f);
}

TEST(VectorGridPointTest, InitKeepsClampSpringsAndDecorationAndGuardsZeroMass) {
    VectorGridData g;
    g.Resize(2, 2);
    VectorGridPoint a(&g, 0), b(&g, 1);
    a.Init({1, 2, 3}, 2.f, 0.3f, Color::red());
    EXPECT_EQ(a.m_InverseMass(), 0.5f);
    a.m_Clamped(true);
    a.ConnectTo(b, Type::Up, 0.2f, 0.1f, 1.f);
    a.Init({1, 2, 3}, 0.f, 0.3f, Color::red());  // mass 0: the inverse mass stays as it was
    EXPECT_EQ(a.m_InverseMass(), 0.5f);
    EXPECT_TRUE(a.m_Clamped());
    EXPECT_TRUE(a.m_GridSpring(1).IsValid());
    EXPECT_EQ(a.m_GridSpring(1).m_Point2(), b);
    EXPECT_TRUE(g.CanonicalSprings());             // [0,0] Up to [0,1]: the grid's own shape
    a.ConnectTo(b, Type::Right, 0.2f, 0.1f, 1.f);  // Right to the point above: rewired
    EXPECT_FALSE(g.CanonicalSprings());
    a.m_GridSpring(0).Reset();
    EXPECT_TRUE(g.CanonicalSprings());
    b.Init({0, 0, 0}, 0.f, 0.1f, Color::white());  // a new point with mass 0 never moves
    EXPECT_EQ(b.m_InverseMass(), 0.f);
    a.m_GridSpring(1).Reset();
    EXPECT_FALSE(a.m_GridSpring(1).IsValid());
    EXPECT_TRUE(a.m_GridSpring(1).m_Point2().IsNull());
}
}  // namespace
