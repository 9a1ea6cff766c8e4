// The slime grid component: building per mode, pushes and tints, colour drift, mesh layout,
// rebuilds, and the four-lane frame passes against the point-by-point form.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Screen.h"
#include "slime/SlimeRig.h"
#include "slime/VectorGrid.h"
#include "support/EngineFixture.h"

namespace {

// Base fixture for the tests here. The kernel switches and the clock are statics that outlive a
// test, so TearDown puts them back and tests may change them freely.
class VectorGridTest : public EngineFixture {
  protected:
    // Runs even when an ASSERT leaves the test early. FastPathTest, for one, ends with the clock
    // at 119 / 60 s, which would otherwise be stamped on the next test's pushes.
    void TearDown() override {
        VectorGridData::s_FastKernels = true;
        VectorGridData::s_Avx2 = true;
        Time::time = 0;
        EngineFixture::TearDown();
    }
    // Built before SetUp and destroyed after TearDown, so it spans the whole test. Tests that need
    // the gate in another state put a local GateReset on top of it.
    GateReset gate;
};

// ---- building ----

TEST_F(VectorGridTest, ModeSwitchesChooseTheSize) {
    // `set` is a plain function pointer, so the lambdas in the table can't capture anything.
    struct Case {
        const char* mode;
        void (*set)(SlimeController&);
        int width, height;
    };
    // The fixed sizes must win over the height of 20 the test asks for; with no mode set that 20
    // survives and the width follows from the screen. The row with two modes pins which one takes
    // precedence.
    const Case cases[] = {
        {"making", [](SlimeController& c) { c.MySlimeMode = true; }, 30, 30},
        {"quest", [](SlimeController& c) { c.QuestSlimeMode = true; }, 30, 30},
        {"guess", [](SlimeController& c) { c.GuessSlimeGameplay = true; }, 30, 30},
        {"painter", [](SlimeController& c) { c.SlimePainterGameplay = true; }, 55, 95},
        {"classic", [](SlimeController& c) { c.ClassicSlimePlay = true; }, 55, 95},
        {"quest menu", [](SlimeController& c) { c.QuestMenuSlimePlay = true; }, 55, 95},
        {"photo", [](SlimeController& c) { c.SlimeMyImage = true; }, 55, 95},
        {"making and classic: first match",
         [](SlimeController& c) { c.MySlimeMode = c.ClassicSlimePlay = true; }, 30, 30},
        // 750 * 20 / 1334 = 11.24 -> 11
        {"none", [](SlimeController&) {}, 11, 20},
    };
    Screen::width = 750, Screen::height = 1334;
    for (const Case& c : cases) {
        auto rig = SlimeRig::Make([](VectorGrid& g) { g.m_GridHeight = 20; }, c.set);
        EXPECT_EQ(rig.grid->m_GridWidth, c.width) << c.mode;
        EXPECT_EQ(rig.grid->m_GridHeight, c.height) << c.mode;
        // The point arrays must match the published size, not the height that was asked for.
        EXPECT_EQ(rig.grid->data().count(), c.width * c.height) << c.mode;
    }
}

// With 7 x 13 points 0.5 apart the lattice runs from (-1.75, -3.25) to (1.25, 2.75). The offset is
// half of count times spacing, not half of the span, so the grid sits half a cell low and left of
// its origin.
TEST_F(VectorGridTest, BuildPlacesPointsColoursAnchorsAndClamps) {
    auto rig = SlimeRig::Make([](VectorGrid& g) {
        g.m_GridHeight = 13;
        g.m_GridScale = 0.5f;
    });
    VectorGrid& g = *rig.grid;
    const int w = g.m_GridWidth, h = g.m_GridHeight;  // 7 x 13 on the default screen
    // The width is an integer division: 9750 / 1334 = 7.3, cut to 7. Column 6 is read below, so a
    // narrower grid has to stop the test here.
    ASSERT_EQ(w, 750 * 13 / 1334);
    EXPECT_EQ(g.m_VectorGridPoints(0, 0).m_Position(), Vector3(-0.5f * w * 0.5f, -0.5f * h * 0.5f, 0));
    EXPECT_EQ(g.m_VectorGridPoints(w - 1, h - 1).m_Position(),
              Vector3(0.5f * (w - 1) - 0.5f * w * 0.5f, 0.5f * (h - 1) - 0.5f * h * 0.5f, 0));
    // Thick lines every 6 columns/rows take the thick colour; the display starts white.
    EXPECT_EQ(g.m_VectorGridPoints(6, 1).m_InitialColor(), g.m_ThickLineSpawnColor);
    EXPECT_EQ(g.m_VectorGridPoints(1, 12).m_TargetColor(), g.m_ThickLineSpawnColor);
    EXPECT_EQ(g.m_VectorGridPoints(1, 1).m_InitialColor(), g.m_ThinLineSpawnColor);
    EXPECT_EQ(g.m_VectorGridPoints(1, 1).m_Color(), Color::white());
    // Edges clamped, loose anchors on every third column/row inside, Right/Up springs to neighbours.
    EXPECT_TRUE(g.m_VectorGridPoints(0, 5).m_Clamped());
    // Spring slot 0 points right, 1 up, and 2 holds the anchor. A clamped point can't move, so its
    // anchor slot stays invalid.
    EXPECT_FALSE(g.m_VectorGridPoints(0, 5).m_GridSpring(2).IsValid());
    EXPECT_FALSE(g.m_VectorGridPoints(1, 1).m_GridSpring(2).IsValid());
    // Column 3 alone earns the anchor, since row 1 isn't on the interval; (1, 1) above has neither
    // and gets none.
    VectorGridSpring loose = g.m_VectorGridPoints(3, 1).m_GridSpring(2);
    ASSERT_TRUE(loose.IsValid());
    EXPECT_EQ(loose.m_Stiffness(), g.m_LooseSpringStiffness);
    EXPECT_EQ(loose.m_RestDistance(), 0.f);
    VectorGridSpring right = g.m_VectorGridPoints(2, 4).m_GridSpring(0);
    EXPECT_EQ(right.m_Point2(), g.m_VectorGridPoints(3, 4));
    EXPECT_FLOAT_EQ(right.m_RestDistance(), 0.5f);
    // The last column has no right neighbour and the last row none above. Those slots exist but
    // are invalid, so code walking the springs has to ask IsValid first.
    EXPECT_FALSE(g.m_VectorGridPoints(w - 1, 4).m_GridSpring(0).IsValid());
    EXPECT_FALSE(g.m_VectorGridPoints(4, h - 1).m_GridSpring(1).IsValid());
}

TEST_F(VectorGridTest, UnclampedEdgesGetEdgeAnchorsAndScalarShortensRests) {
    auto rig = SlimeRig::Make([](VectorGrid& g) {
        g.m_ClampEdges = false;
        g.m_RestDistanceScalar = 0.5f;
    });
    // With clamping off, the edge point is held by an anchor in the same slot 2 that loose anchors
    // use; its own stiffness and damping tell it apart.
    VectorGridSpring edge = rig.grid->m_VectorGridPoints(0, 3).m_GridSpring(2);
    ASSERT_TRUE(edge.IsValid());
    EXPECT_EQ(edge.m_Stiffness(), 1.0f);
    EXPECT_EQ(edge.m_Damping(), 0.1f);
    EXPECT_FALSE(rig.grid->m_VectorGridPoints(0, 3).m_Clamped());
    // Rest length is spacing times the scalar: a spacing of 0.1 times 0.5 gives 0.05, so
    // neighbours pull on each other even in the flat grid.
    EXPECT_FLOAT_EQ(rig.grid->m_VectorGridPoints(2, 2).m_GridSpring(1).m_RestDistance(), 0.05f);
}

TEST_F(VectorGridTest, BadSizesAndIntervalsAreRaisedInsteadOfBreaking) {
    auto rig = SlimeRig::Make([](VectorGrid& g) {
        // One row would give 750 / 1334 = 0 columns. Two rows still give 1500 / 1334 = 1, so the
        // width needs a lower bound of its own besides the one on the height.
        g.m_GridHeight = 1;
        g.m_LooseSpringInterval = 0;
        g.m_ThickLineSpacingX = 0;
    });
    EXPECT_GE(rig.grid->m_GridHeight, 2);
    EXPECT_GE(rig.grid->m_GridWidth, 2);
    // Raised values are written back to the public fields, so whoever reads them sees what the
    // grid works with.
    EXPECT_EQ(rig.grid->m_LooseSpringInterval, 1);
    EXPECT_EQ(rig.grid->m_ThickLineSpacingX, 1);
    // Nothing is checked afterwards: the point is that a frame on the smallest grid runs to its
    // end.
    rig.grid->Step();
}

// ---- mesh ----

TEST_F(VectorGridTest, PlaneMeshIndexesUvsAndTriangles) {
    Screen::width = 3, Screen::height = 2;  // 3 * 2 / 2 = 3 columns
    auto rig = SlimeRig::Make([](VectorGrid& g) { g.m_GridHeight = 2; });
    // The grid took its size while being built, so the screen can go back before the checks; the
    // six vertices below still come from the 3 x 2 screen.
    Screen::width = 750, Screen::height = 1334;
    const Mesh& m = *rig.grid->m_Mesh;
    ASSERT_EQ(m.vertices.size(), 6u);
    // Vertices are stored column by column, at x * height + y, so point (1, 1) is vertex 3.
    EXPECT_EQ(m.vertices[1 * 2 + 1], rig.grid->m_VectorGridPoints(1, 1).m_Position());
    // UVs run from 0 to 1 between the first and last point, x / (width - 1) and y / (height - 1):
    // column 2 of 3 gives 1, column 1 gives 0.5.
    EXPECT_EQ(m.uv[2 * 2 + 1], Vector2(1, 1));
    EXPECT_EQ(m.uv[1 * 2 + 0], Vector2(0.5f, 0));
    // A cell whose lower-left vertex is i gives (i, i+1, i+h+1) and (i+h+1, i+h, i). With h = 2, i
    // = 0 and i = 2 yield the two rows of six. The order matters: (1 - 0) x (3 - 0) points along
    // -z, and reversing it would flip the normals checked below.
    const std::vector<int> expected = {0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2};
    EXPECT_EQ(m.triangles, expected);
    ASSERT_EQ(m.normals.size(), 6u);
    EXPECT_NEAR(m.normals[0].z, -1.f, 1e-6f);  // the flat slime faces the camera (-z)
}

TEST_F(VectorGridTest, GridModeLeavesTheMeshEmpty) {
    auto rig = SlimeRig::Make([](VectorGrid& g) { g.m_RenderMode = VectorGrid::RenderMode::Grid; });
    // Also runs a frame, so that neither the build nor the per-frame update fills the mesh.
    rig.grid->Step();
    EXPECT_TRUE(rig.grid->m_Mesh->vertices.empty());
    EXPECT_TRUE(rig.grid->m_Mesh->triangles.empty());
    // The points exist all the same: the render mode decides what is drawn, not what is simulated.
    EXPECT_GT(rig.grid->data().count(), 0);
}

// ---- pushes ----

class PushTest : public VectorGridTest {
  protected:
    // 16 rows give 12000 / 1334 = 8 columns. At a spacing of 0.25 that puts P(4, 8) exactly on the
    // origin with its neighbours 0.25 away, which the distances in the push tests build on.
    void SetUp() override {
        VectorGridTest::SetUp();
        rig = SlimeRig::Make([](VectorGrid& g) {
            g.m_GridHeight = 16;
            g.m_GridScale = 0.25f;  // binary-exact spacing
        });
        grid = rig.grid;
    }
    // The point at the grid's centre column/row and its neighbours.
    VectorGridPoint P(int x, int y) { return grid->m_VectorGridPoints(x, y); }
    SlimeRig rig;
    // Points into `rig`, which has to live as long as this is used.
    VectorGrid* grid = nullptr;
};

TEST_F(PushTest, PointAtSquaredDistanceEqualToRadiusIsUntouched) {
    VectorGridPoint on = P(4, 8), inside = P(4, 9);
    Vector3 c = on.m_Position() + Vector3(0, 0.5f, 0);  // 0.5 away: squared distance 0.25
    const float damping = on.m_Damping();
    // Any time but 0 will do, so that a stamped point can be told from an untouched one.
    Time::time = 3.f;
    // The radius is compared with the squared distance and the weight is radius minus d2, so 0.25
    // reaches 0.5 units. At exactly that distance the point is skipped outright: no damping
    // change, no time stamp, no colour.
    grid->AddGridForce(c, c, -1.f, 0.25f, Color::red(), true);
    EXPECT_EQ(on.m_Acceleration(), Vector3());
    EXPECT_EQ(on.m_Damping(), damping);
    EXPECT_EQ(on.m_LastForceTime(), 0.f);
    EXPECT_EQ(on.m_TargetColor(), on.m_InitialColor());
    EXPECT_NE(inside.m_Acceleration(), Vector3());  // 0.25 away: reached
    EXPECT_EQ(inside.m_LastForceTime(), 3.f);
}

// Without finger movement the direction has no sideways part, even for a neighbour beside the
// centre: the push isn't radial. The neighbour differs just by its weight, 0.5 - 0.0625 = 0.4375.
TEST_F(PushTest, FirstFrameOfADragPushesAlongPlusZOnly) {
    VectorGridPoint p = P(4, 8), near = P(5, 8);
    const Vector3 c = p.m_Position();
    grid->AddGridForce(c, c, -1.f, 0.5f, Color::white(), false);
    EXPECT_EQ(p.m_Acceleration(), Vector3(0, 0, 0.5f));  // n = (0,0,-1), w = 0.5, force -1
    EXPECT_EQ(near.m_Acceleration().x, 0.f);
    EXPECT_EQ(near.m_Acceleration().y, 0.f);
    EXPECT_FLOAT_EQ(near.m_Acceleration().z, 0.5f - 0.0625f);
    // A push also multiplies the point's damping by 0.6, so two in a row leave 0.05 * 0.36 =
    // 0.018.
    EXPECT_FLOAT_EQ(p.m_Damping(), 0.05f * 0.6f);
    grid->AddGridForce(c, c, -1.f, 0.5f, Color::white(), false);  // a second push compounds
    EXPECT_FLOAT_EQ(p.m_Damping(), 0.05f * 0.6f * 0.6f);
}

TEST_F(PushTest, MovingPushFollowsTheFinger) {
    VectorGridPoint p = P(4, 8);
    const Vector3 c = p.m_Position(), q = c - Vector3(0.5f, 0, 0);  // moved along +x
    // The arguments are the current position, then the previous one; swapping them would drag the
    // slime backwards.
    grid->AddGridForce(c, q, -1.f, 0.5f, Color::white(), false);
    // dir = (q - c, -w) = (-0.5, 0, -0.5); force -1 turns it into +x and +z.
    EXPECT_FLOAT_EQ(p.m_Acceleration().x, 0.5f * std::sqrt(0.5f));
    // The direction is normalised before scaling: (-0.5, 0, -0.5) has length sqrt(0.5), so each
    // part becomes -0.707, and force -1 times w 0.5 makes it 0.354.
    EXPECT_FLOAT_EQ(p.m_Acceleration().z, 0.5f * std::sqrt(0.5f));
}

TEST_F(PushTest, DeepPointGetsNoPushButItsDampingAndColourStillChange) {
    VectorGridPoint p = P(4, 8);
    p.m_Position(p.m_Position() + Vector3(0, 0, 2.5f));
    // The touch stays on the flat plane, 2.5 in front of the point. With depth counted, d2 would
    // be 6.25, far beyond 0.5; the damping still changes, so the reach is measured in x and y
    // alone.
    const Vector3 c = p.m_Position() - Vector3(0, 0, 2.5f);
    grid->AddGridForce(c, c, -1.f, 0.5f, Color(1, 0, 0, 1), true);
    EXPECT_EQ(p.m_Acceleration(), Vector3());
    EXPECT_FLOAT_EQ(p.m_Damping(), 0.05f * 0.6f);
    EXPECT_NE(p.m_TargetColor(), p.m_InitialColor());
}

TEST_F(PushTest, ColourOvershootsAboveOneAndKeepsItsAlpha) {
    VectorGridPoint p = P(4, 8);
    // The channels start 1, 0.5 and 0 away from white, so one push shows a full overshoot, half of
    // it, and no change at all. The differing alpha would show up if it were blended as well.
    p.m_TargetColor(Color(0, 0.5f, 1, 0.25f));
    const Vector3 c = p.m_Position() + Vector3(0.25f, 0.5f, 0);  // d2 = 0.3125: w = 0.1875
    grid->AddGridForce(c, c, -1.f, 0.5f, Color(1, 1, 1, 0), true);
    // Each channel moves w * 7 = 1.3125 times its distance to the touch colour.
    EXPECT_FLOAT_EQ(p.m_TargetColor().r, 1.3125f);
    EXPECT_GT(p.m_TargetColor().r, 1.f);
    EXPECT_FLOAT_EQ(p.m_TargetColor().g, 0.5f + 0.5f * 1.3125f);
    EXPECT_FLOAT_EQ(p.m_TargetColor().b, 1.f);
    EXPECT_EQ(p.m_TargetColor().a, 0.25f);
}

TEST_F(PushTest, PaintUnderTheFingersCentreCannotRunAway) {
    VectorGridPoint p = P(4, 8);
    const Vector3 c = p.m_Position();
    // The gap grows 2.5-fold per push without a bound, which overflows a float after about a
    // hundred pushes, so 200 are plenty.
    for (int f = 0; f < 200; ++f) grid->AddGridForce(c, c, -1.f, 0.5f, Color(1, 0.2f, 0.6f, 1), true);
    // w * 7 = 3.5 would swing the channels 2.5 times wider every push, to infinity; they stay bounded.
    for (float ch : {p.m_TargetColor().r, p.m_TargetColor().g, p.m_TargetColor().b}) {
        EXPECT_TRUE(std::isfinite(ch));
        EXPECT_GE(ch, VectorGridData::kPaintMin);
        EXPECT_LE(ch, VectorGridData::kPaintMax);
    }
}

TEST_F(PushTest, ScenePositionsAreTakenIntoTheGridsFrame) {
    VectorGridPoint p = P(4, 8);
    // Lands well outside the grid and touches no point. A radius of 0.01 reaches 0.1 units, less
    // than the spacing, so in the pushes below a wrong placement misses the point altogether.
    grid->AddGridForce({5, 5, 0}, {5, 5, 0}, -1.f, 0.01f, Color::white(), false);  // placement remembered
    for (Vector3 at : {Vector3(10, -4, 0), Vector3(-3, 2, 0)}) {
        rig.gridObject->transform->localPosition = at;  // the grid moved: the old placement is stale
        // Pushes add up in the acceleration, so it's cleared to see the next one alone.
        p.m_Acceleration({});
        const Vector3 c = p.m_Position() + at;
        grid->AddGridForce(c, c, -1.f, 0.01f, Color::white(), false);
        EXPECT_FLOAT_EQ(p.m_Acceleration().z, 0.01f) << at.x;
    }
    rig.gridObject->transform->localScale = {2, 2, 1};  // scaled: the reach is in the grid's units
    p.m_Acceleration({});
    // Doubling the scale halves the distance: 0.15 in the scene is 0.075 in the grid, leaving a
    // weight of 0.01 - 0.005625. Measured in scene units, 0.0225 would exceed the radius and
    // nothing would happen.
    const Vector3 c = Vector3(-3, 2, 0) + p.m_Position() * 2.f + Vector3(0.15f, 0, 0);  // 0.075 local away
    grid->AddGridForce(c, c, -1.f, 0.01f, Color::white(), false);
    EXPECT_NEAR(p.m_Acceleration().z, 0.01f - 0.075f * 0.075f, 1e-6f);
}

// Unlike a push, a tint compares the plain distance with the radius and weighs 1 - d / radius. The
// force of 5 doesn't enter the expected colours.
TEST_F(PushTest, AddGridColorReachesByRadiusAndWeighsLinearly) {
    VectorGridPoint centre = P(4, 8), half = P(5, 8), edge = P(6, 8);
    const Color start = centre.m_TargetColor();
    // At the centre d / radius would be 0 / 0, so a zero radius has to be turned away before any
    // weight is worked out.
    grid->AddGridColor(centre.m_Position(), 5.f, 0.f, Color::red());
    EXPECT_EQ(centre.m_TargetColor(), start);  // radius 0 reaches nobody, not even the centre
    grid->AddGridColor(centre.m_Position(), 5.f, 0.5f, Color(1, 0, 0, 0));
    EXPECT_EQ(centre.m_TargetColor().r, 1.f);  // weight 1 at the centre
    EXPECT_EQ(centre.m_TargetColor().g, 0.f);
    EXPECT_EQ(centre.m_TargetColor().a, start.a);
    // `start` came from the centre point but fits here too, as columns 4 and 5 are both on thin
    // lines. Column 6 is a thick line, so the edge point is compared with its own colour.
    EXPECT_FLOAT_EQ(half.m_TargetColor().g, start.g * 0.5f);  // 0.25 away: weight 0.5
    EXPECT_EQ(edge.m_TargetColor(), edge.m_InitialColor());   // 0.5 away: outside
    // A tint leaves the force time alone, so it doesn't put off the colour revert as a push does.
    EXPECT_EQ(centre.m_LastForceTime(), 0.f);
}

TEST_F(PushTest, EmptyGridIgnoresPushesAndTints) {
    // Made without a rig and never built, so both calls must return before they touch a point.
    VectorGrid lone;
    lone.AddGridForce({}, {}, -1.f, 0.5f, Color::white(), true);
    lone.AddGridColor({}, 1.f, 0.5f, Color::white());
    EXPECT_TRUE(lone.data().empty());
}

// ---- colour drift and motion ----

TEST_F(PushTest, ColourRevertStartsAfterTheDelay) {
    grid->m_ColorRevertEnabled = true;
    VectorGridPoint pushed = P(4, 8), tinted = P(1, 1);
    Time::time = 0.f;
    grid->AddGridForce(pushed.m_Position(), pushed.m_Position(), -1.f, 0.01f, Color(1, 0, 0, 1), true);
    // Written straight to the point, which leaves its last-force time at 0.
    tinted.m_TargetColor(Color(0, 0, 1, 1));
    const Color pushedTarget = pushed.m_TargetColor();
    // 9.5 and 10.5 lie on either side of the default delay, counted from the push at time 0.
    Time::time = 9.5f;
    grid->Step();
    EXPECT_EQ(pushed.m_TargetColor(), pushedTarget);
    EXPECT_EQ(tinted.m_TargetColor(), Color(0, 0, 1, 1));
    Time::time = 10.5f;
    grid->Step();
    // Serves as the home colour of both points, since (4, 8) and (1, 1) both lie on thin lines.
    const Color home = pushed.m_InitialColor();
    EXPECT_FLOAT_EQ(pushed.m_TargetColor().r, pushedTarget.r + (home.r - pushedTarget.r) * 0.1f);
    EXPECT_FLOAT_EQ(pushed.m_TargetColor().g, pushedTarget.g + (home.g - pushedTarget.g) * 0.1f);
    // Never pushed: last-force time 0, so it drifts too.
    EXPECT_FLOAT_EQ(tinted.m_TargetColor().r, 0.1f * home.r);
}

TEST_F(PushTest, DisplayedColourEasesATenthOfTheWayPerFrame) {
    VectorGridPoint p = P(3, 3);
    const Color target = p.m_TargetColor();
    grid->Step();
    // The display starts at white with alpha 1, so a target alpha of 0.5 would show as 0.95 after
    // one frame.
    EXPECT_FLOAT_EQ(p.m_Color().a, 1.f + (target.a - 1.f) * 0.1f);
}

TEST_F(PushTest, ClampedEdgesNeverMoveButTheirColoursFollow) {
    GateReset down(true);
    VectorGridPoint edge = P(0, 8);
    const Vector3 rest = edge.m_Position();
    for (int f = 0; f < 30; ++f) {
        // Radius 0.1 reaches sqrt(0.1) = 0.32 units, just enough to take in the free neighbour
        // 0.25 away, which gets a weight of 0.0375.
        grid->AddGridForce(rest, rest - Vector3(0.2f, 0, 0), -1.f, 0.1f, Color::red(), true);
        grid->Step();
    }
    EXPECT_EQ(edge.m_Position(), rest);
    // Easing by a tenth per frame leaves 0.9^30 = 0.04 of a gap, hence the tolerance.
    EXPECT_NEAR(edge.m_Color().g, edge.m_TargetColor().g, 0.05f);
    EXPECT_GT(P(1, 8).m_Position().z, 0.f);  // its free neighbour was pushed in
}

TEST_F(PushTest, ClosedGateKeepsTheDentAndVelocitiesDieOut) {
    VectorGridPoint p = P(4, 8);
    grid->AddGridForce(p.m_Position(), p.m_Position(), -1.f, 0.5f, Color::white(), false);
    // The fixture's gate is left as it is, so nothing pulls the point back: it coasts on the push
    // until damping stops it. The extra step below proves that it has come to rest rather than
    // slowed down.
    for (int f = 0; f < 40; ++f) grid->Step();
    const float z = p.m_Position().z;
    EXPECT_GT(z, 0.f);
    EXPECT_EQ(p.m_Velocity(), Vector3());
    grid->Step();
    EXPECT_EQ(p.m_Position().z, z);
}

TEST_F(PushTest, ResetPutsEveryPointBackAtRestInOneColour) {
    VectorGridPoint p = P(4, 8);
    const Vector3 rest = p.m_Position();
    grid->AddGridForce(rest, rest, -1.f, 0.5f, Color::white(), false);
    grid->Step();
    // Reset rewrites the initial colour too, so a later colour revert heads for blue and not for
    // the line colours. Clamping survives, and point handles taken before it stay usable.
    grid->Reset(Color::blue());
    EXPECT_EQ(p.m_Position(), rest);
    EXPECT_EQ(p.m_Velocity(), Vector3());
    EXPECT_EQ(p.m_Color(), Color::blue());
    EXPECT_EQ(p.m_InitialColor(), Color::blue());
    EXPECT_TRUE(P(0, 0).m_Clamped());
}

// ---- the four-lane passes ----

// Runs the same scripted pushes through the four-lane passes and point by point: every position,
// velocity and colour must agree to the bit.
class FastPathTest : public VectorGridTest,
                     public ::testing::WithParamInterface<std::tuple<int, bool, float>> {};

TEST_P(FastPathTest, MatchesPointByPointBitForBit) {
    const auto& [height, clampEdges, scalar] = GetParam();
    // The names are captured again with initialisers because a C++17 lambda can't capture
    // structured bindings directly.
    auto setup = [&, height = height, clampEdges = clampEdges, scalar = scalar](VectorGrid& g) {
        g.m_GridHeight = height;
        g.m_ClampEdges = clampEdges;
        g.m_RestDistanceScalar = scalar;
        g.m_ColorRevertEnabled = true;
        // 0.2 s is 12 frames, so after the last push in frame 69 the revert still has plenty of
        // the 120 frames to run in.
        g.m_ColorRevertDelay = 0.2f;
    };
    // Point by point, the four-lane sweep, and the eight-lane sweep where the processor has it.
    SlimeRig rigs[3] = {SlimeRig::Make(setup), SlimeRig::Make(setup), SlimeRig::Make(setup)};
    // Has to be asked before the next step gives one spring a stiffness of its own.
    ASSERT_TRUE(rigs[1].grid->data().CanonicalSprings());
    // One spring with numbers of its own, so the per-spring arrays are read too.
    for (SlimeRig& r : rigs) r.grid->m_VectorGridPoints(3, 3).m_GridSpring(1).m_Stiffness(0.3f);
    for (int f = 0; f < 120; ++f) {
        Time::time = f / 60.f;
        // Three phases: held down until frame 69, released with the up delay still at 1 until
        // frame 89, then both off. The passes are compared through the changes between them as
        // well.
        SlimeController::m_bDown = f < 70;
        SlimeController::m_fUpDelay = f < 90 ? 1.f : 0.f;
        const float t = f * 0.05f;
        // The touch circles on an ellipse, and q is where it was one frame earlier, so the pushes
        // have a sideways part.
        const Vector3 c(std::cos(t) * 0.4f, std::sin(t) * 0.3f, 0),
            q(std::cos(t - 0.05f) * 0.4f, std::sin(t - 0.05f) * 0.3f, 0);
        for (int k = 0; k < 3; ++k) {
            VectorGrid* g = rigs[k].grid;
            // The switches are shared by all rigs, so they're set right before each rig's calls.
            // Rig 0 goes point by point, rig 1 takes four lanes and rig 2 may take eight.
            VectorGridData::s_FastKernels = k > 0;
            VectorGridData::s_Avx2 = k == 2;
            if (f < 70) {
                g->AddGridForce(c, q, -1.f, 0.3f, Color(0.9f, 0.2f, 0.4f, 1), true);
                g->AddGridColor(q, -1.f, 0.2f, Color::white());
            }
            g->Step();
        }
    }
    VectorGridData::s_FastKernels = true;
    VectorGridData::s_Avx2 = true;
    for (int k = 1; k < 3; ++k) {
        SCOPED_TRACE(k == 1 ? "four lanes" : "eight lanes");
        const VectorGridData &x = rigs[k].grid->data(), &y = rigs[0].grid->data();
        ASSERT_EQ(x.count(), y.count());
        int moved = 0;
        for (int i = 0; i < x.count(); ++i) {
            // Exact equality on purpose: a fused multiply-add or another order of summing in one
            // path rounds differently, and such differences would build up over the frames.
            ASSERT_EQ(x.px[i], y.px[i]) << i;
            ASSERT_EQ(x.py[i], y.py[i]) << i;
            ASSERT_EQ(x.pz[i], y.pz[i]) << i;
            ASSERT_EQ(x.vz[i], y.vz[i]) << i;
            ASSERT_EQ(x.color[i], y.color[i]) << i;
            moved += x.pz[i] != 0;
        }
        // Guards against an empty success: two grids that never dented would agree as well.
        EXPECT_GT(moved, 10);
        EXPECT_EQ(rigs[k].grid->m_Mesh->vertices, rigs[0].grid->m_Mesh->vertices);
        EXPECT_EQ(rigs[k].grid->m_Mesh->bounds.extents, rigs[0].grid->m_Mesh->bounds.extents);
    }
}

// No height divides by four or eight: 30 leaves 2 and 6 rows over, 13 leaves 1 and 5, 9 leaves 1
// and 1. The leftover rows of a column are thus covered too.
INSTANTIATE_TEST_SUITE_P(Shapes, FastPathTest,
                         ::testing::Values(std::make_tuple(30, true, 0.55f), std::make_tuple(13, false, 1.0f),
                                           std::make_tuple(9, true, 0.1f)));

// Pushes and tints applied at once on a tall grid (six runs of 16 rows a column) reach exactly the
// points a scan of every point reaches, wherever they land: on the border between two runs, at the
// grid's edges, beyond them, or wide enough to cover everything. The grid is dented first so the
// runs' boxes are no longer a tidy lattice.
TEST_F(VectorGridTest, PushesAppliedAtOnceReachWhatAFullScanReaches) {
    auto setup = [](VectorGrid& g) {
        // 95 = 5 * 16 + 15, so the last run of a column is one row short.
        g.m_GridHeight = 95;
        g.m_GridScale = 0.25f;
    };
    SlimeRig rigs[2] = {SlimeRig::Make(setup), SlimeRig::Make(setup)};  // point by point, fast
    const VectorGridData& d = rigs[0].grid->data();
    // Used for the table below while the grid is still flat; the dents come afterwards, so the
    // cases keep the tidy positions.
    auto at = [&](int x, int y) { return Vector3(d.px[d.Index(x, y)], d.py[d.Index(x, y)], 0); };
    const float halfStep = 0.125f;
    struct Case {
        Vector3 c;
        // The same number means two reaches: 0.3 covers sqrt(0.3) = 0.55 units as a push but 0.3
        // as a tint, so each case tries two circles.
        float radius;
    };
    const Case cases[] = {
        {at(10, 16) - Vector3(0, halfStep, 0), 0.3f},  // between rows 15 and 16, the first border
        {at(10, 32), 0.05f},                           // on a point of the next border, reaching only it
        {at(0, 0), 0.5f},                              // the bottom-left corner
        {at(d.width() - 1, 94) + Vector3(0.3f, 0.3f, 0), 0.5f},  // just past the top-right corner
        {at(5, 47), 1e-6f},                                      // nothing but the point under it
        {Vector3(100, 100, 0), 0.5f},                            // far away: nothing
        {at(d.width() / 2, 47), 1e4f},                           // everything
    };
    GateReset gate(true, 0);
    for (int f = 0; f < 30; ++f)
        for (int k = 0; k < 2; ++k) {
            VectorGridData::s_FastKernels = k == 1;
            // Sweeps x over -1 to 1 and y over -3 to 3, so several runs get dented and others stay
            // flat.
            const Vector3 c(std::sin(f * 0.2f), std::cos(f * 0.3f) * 3, 0);
            rigs[k].grid->AddGridForce(c, c * 0.9f, -1.f, 0.8f, Color::red(), true);
            rigs[k].grid->Step();
        }
    // The cases build on one another: with no Step or Reset between them, accelerations, damping
    // and colours carry over, the same way in both rigs.
    for (const Case& t : cases) {
        for (int k = 0; k < 2; ++k) {
            VectorGridData::s_FastKernels = k == 1;
            // The previous position is 0.1 to the side, which gives the push an x part and makes
            // the check of ax worth something.
            rigs[k].grid->AddGridForce(t.c, t.c + Vector3(0.1f, 0, 0), -1.f, t.radius, Color::blue(), true);
            rigs[k].grid->data().Settle();
            rigs[k].grid->AddGridColor(t.c, -1.f, t.radius, Color::green());
        }
        const VectorGridData &x = rigs[1].grid->data(), &y = rigs[0].grid->data();
        for (int i = 0; i < x.count(); ++i) {
            ASSERT_EQ(x.ax[i], y.ax[i]) << i << " radius " << t.radius;
            ASSERT_EQ(x.ay[i], y.ay[i]) << i;
            ASSERT_EQ(x.az[i], y.az[i]) << i;
            // Damping shrinks by a factor per push, so a point that was missed or visited twice
            // shows here even if its push was tiny.
            ASSERT_EQ(x.damping[i], y.damping[i]) << i;
            ASSERT_EQ(x.lastForceTime[i], y.lastForceTime[i]) << i;
            ASSERT_EQ(x.targetColor[i], y.targetColor[i]) << i;
        }
    }
}

// ---- rebuilds ----

TEST_F(VectorGridTest, SizeChangeRebuildsFlatWithNoDecorationAttached) {
    auto rig = SlimeRig::Make([](VectorGrid& g) { g.m_GridHeight = 12; });
    VectorGrid& g = *rig.grid;
    GameObject* deco = GameObject::Create("Bee");
    g.m_VectorGridPoints(2, 5).m_objEffect(deco);
    g.AddGridForce(g.m_VectorGridPoints(2, 5).m_Position(), g.m_VectorGridPoints(2, 5).m_Position(), -1.f,
                   0.5f, Color::white(), false);
    g.Step();
    // A copy, taken before the rebuild, to compare the decoration with afterwards.
    const Vector3 decoAt = deco->transform->localPosition;
    // A decoration rides on its point, 0.2 nearer the camera, so it follows the dent.
    EXPECT_EQ(decoAt.z, g.m_VectorGridPoints(2, 5).m_Position().z - 0.2f);
    // Setting the field does nothing yet; the next Step notices the new height and rebuilds.
    g.m_GridHeight = 14;
    g.Step();
    EXPECT_EQ(g.data().height(), 14);
    EXPECT_TRUE(g.data().decoratedPoints().empty());
    for (int i = 0; i < g.data().count(); ++i) {
        // Checked beside the list above: both the list and the per-point entries must let go of
        // the decoration, or the new grid would go on moving it.
        EXPECT_FALSE(g.data().effect[i]);
        EXPECT_EQ(g.data().pz[i], 0.f);
    }
    EXPECT_EQ(deco->transform->localPosition, decoAt);  // left where it was
}

}  // namespace
