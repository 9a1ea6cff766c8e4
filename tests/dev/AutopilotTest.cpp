// The autopilot's run of roads: every road after the first starts on the hub whatever scene the
// road before it ended in, a failed step ends the run with code 1, and a run that never finished
// is a failure too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dev/Autopilot.h"
#include "support/GameFixture.h"

namespace {

std::vector<std::string> scenesSeen;  // where each NoteScene road found the game

Coroutine IntoClassic(Autopilot& pilot) {
    SceneManager::LoadScene("ClassicMode");
    co_await pilot.WaitForScene("ClassicMode", Autopilot::kStepSeconds);
}
Coroutine NoteScene(Autopilot&) {
    scenesSeen.push_back(SceneManager::GetActiveScene().name);
    co_return;
}
Coroutine Stumble(Autopilot& pilot) {
    pilot.Fail("a step did not happen");
    co_return;
}

struct RunCase {
    const char* name;
    std::vector<AutopilotRoad> roads;
    std::vector<std::string> seen;
    int exitCode;
};

class AutopilotRunTest : public GameFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AutopilotRunTest, PlaysItsRoadsInOrderFromTheHub) {
    scenesSeen.clear();
    Enter("ModeSelection");
    Autopilot* pilot = Autopilot::Begin(dir / "road");
    pilot->roads = GetParam().roads;
    for (int frame = 0; frame < 60 * 60 && !Autopilot::Finished(); ++frame) TestDriver::RunFrames(1);
    ASSERT_TRUE(Autopilot::Finished());
    EXPECT_EQ(scenesSeen, GetParam().seen);
    EXPECT_EQ(Autopilot::ExitCode(), GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, AutopilotRunTest,
    ::testing::Values(RunCase{"aRoadEndingElsewhereIsFollowedFromTheHub",
                              {{"classic", IntoClassic}, {"note", NoteScene}},
                              {"ModeSelection"},
                              0},
                      RunCase{"aFailedStepEndsTheRun",
                              {{"note", NoteScene}, {"stumble", Stumble}, {"note", NoteScene}},
                              {"ModeSelection"},
                              1},
                      RunCase{"noRoadsIsADoneRun", {}, {}, 0}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

using AutopilotTest = GameFixture;

TEST_F(AutopilotTest, ARunThatNeverFinishedIsAFailure) {
    EXPECT_FALSE(Autopilot::Finished());
    EXPECT_EQ(Autopilot::ExitCode(), 1);
    Enter("ModeSelection");
    Autopilot::Begin(dir / "road")->roads = {{"note", NoteScene}};
    EXPECT_EQ(Autopilot::ExitCode(), 1);  // started, not yet done
}

}  // namespace
