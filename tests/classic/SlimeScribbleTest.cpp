// Hard two-finger scribbling on every kind of slime: once the fingers lift and the settling time
// runs out, the body must stand in its own shape again (the springs stop at the end of settling,
// so whatever is left then stays).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/core/Random.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "support/GameFixture.h"

namespace {

// The farthest any point of the slime stands from its rest position, in world units.
float FarthestFromRest(const VectorGrid& grid) {
    const VectorGridData& d = grid.data();
    float worst = 0;
    for (size_t i = 0; i < d.px.size(); ++i) {
        const float dx = d.px[i] - d.ox[i], dy = d.py[i] - d.oy[i], dz = d.pz[i] - d.oz[i];
        worst = std::max(worst, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    return worst;
}

struct ScribbleCase {
    const char* scene;
    Rect region;  // where the fingers go, screen pixels
};

void PrintTo(const ScribbleCase& c, std::ostream* os) {
    *os << c.scene;
}

class SlimeScribbleTest : public GameFixture, public ::testing::WithParamInterface<ScribbleCase> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The making and quest bowls' slime on its own, without the steps before it shows.
        SceneManager::Register("ScribbleBowl", [] {
            FullScreenSlimeCamera(Color::white());
            SlimeBodyPrefab([](SlimeController& c) { c.MySlimeMode = true; });
        });
    }
    // Two fingers zigzag over the region as fast as a hand can, crossing each other, for `frames`
    // frames: a new random stroke every one to three frames.
    void Scribble(int frames, Rect region) {
        InputScript& s = Script();
        const long long start = s.cursor();
        for (int finger = 0; finger < 2; ++finger) {
            s.SetCursor(start);
            Vector2 at = region.center();
            s.Press(finger, at);
            for (int done = 0; done < frames;) {
                const int stroke = Random::Range(1, 4);
                const Vector2 to{Random::Range(region.xMin(), region.xMax()),
                                 Random::Range(region.yMin(), region.yMax())};
                s.MoveAlong(finger, {at, to}, stroke);
                at = to;
                done += stroke;
            }
        }
        s.SetCursor(start + frames + 2);
        s.Release(0);
        s.Release(1);
        TestDriver::RunScript();
    }
};

TEST_P(SlimeScribbleTest, AfterHardTwoFingerScribblingEveryPointReturnsNearItsRest) {
    Enter(GetParam().scene);
    TestDriver::RunFrames(120);
    TestDriver::Tap(GetParam().region.center());  // a scene that waits for its first touch has it
    TestDriver::RunFrames(60);
    VectorGrid& grid = *GameObject::Find("VectorGrid")->GetComponent<VectorGrid>();
    for (int seed = 1; seed <= 3; ++seed) {
        Random::InitState(seed);
        Scribble(8 * 60, GetParam().region);
        EXPECT_GT(FarthestFromRest(grid), 0.4f) << "the scribble hardly moved the slime";
        TestDriver::RunFrames(8 * 60);  // the settling time, and then some
        // Within one grid spacing: what is left does not show as a dent or a fold.
        EXPECT_LT(FarthestFromRest(grid), kSlimeGridScale) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Slimes, SlimeScribbleTest,
                         ::testing::Values(ScribbleCase{"ClassicMode", {40, 150, 670, 1100}},
                                           ScribbleCase{"SlimePainter", {40, 250, 670, 900}},
                                           ScribbleCase{"ScribbleBowl", {225, 417, 300, 500}}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
