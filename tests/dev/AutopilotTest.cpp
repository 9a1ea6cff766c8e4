// The autopilot's run of roads: every road after the first starts on the hub whatever scene the
// road before it ended in, a failed step ends the run with code 1, and a run that never finished
// is a failure too. A run cut short in any other way (a fault inside a road, the run's sequence
// stopped or its object destroyed in the middle of a road, a wait that never ends) ends as well,
// with code 1 and a line naming the road it stopped in.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dev/Autopilot.h"
#include "platform/app/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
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

// Ways a road can break off in the middle, each after a first wait.
Coroutine Faulty(Autopilot&) {
    co_await WaitForSeconds(0.5f);
    throw NullReferenceError("a step read a scene object that was gone");
}
Coroutine StoppedMidway(Autopilot& pilot) {
    co_await WaitForSeconds(0.5f);
    pilot.StopAllCoroutines();
    co_await WaitForSeconds(0.5f);
    scenesSeen.push_back("after the stop");  // never reached
}
Coroutine PilotDestroyed(Autopilot& pilot) {
    co_await WaitForSeconds(0.5f);
    Destroy(pilot.gameObject);
    co_await WaitForSeconds(0.5f);
    scenesSeen.push_back("after the destroy");
}
Coroutine NeverComesBack(Autopilot&) {
    co_await WaitUntil([] { return false; });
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

namespace {

// A step waits for something that comes 30 s into the road on the game clock, as the answer of a
// worker thread does on a loaded machine while headless frames race ahead of real time.
Coroutine WaitsForALateAnswer(Autopilot& pilot) {
    pilot.Invoke([] { GameObject::Create("Late"); }, 30.f);
    co_await pilot.WaitForObject("Late", Autopilot::kStepSeconds);
    if (pilot.ok()) scenesSeen.push_back("the answer came");
}

struct SlowAnswerCase {
    const char* name;
    std::function<double()> wall;  // the wall clock the run's steps are timed against
    std::vector<std::string> seen;
    int exitCode;
};

class AutopilotSlowAnswerTest : public GameFixture, public ::testing::WithParamInterface<SlowAnswerCase> {};

TEST_P(AutopilotSlowAnswerTest, AStepFailsOnlyOnceItsTimeHasPassedOnBothClocks) {
    scenesSeen.clear();
    Enter("ModeSelection");
    Autopilot* pilot = Autopilot::Begin(dir / "road");
    pilot->roads = {{"late", WaitsForALateAnswer}};
    Autopilot::wallSeconds = GetParam().wall;
    for (int frame = 0; frame < 60 * 60 && !Autopilot::Finished(); ++frame) TestDriver::RunFrames(1);
    ASSERT_TRUE(Autopilot::Finished());
    EXPECT_EQ(scenesSeen, GetParam().seen);
    EXPECT_EQ(Autopilot::ExitCode(), GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, AutopilotSlowAnswerTest,
    ::testing::Values(
        SlowAnswerCase{"realTimeHasNotPassedSoTheStepWaits", [] { return 0.0; }, {"the answer came"}, 0},
        SlowAnswerCase{"bothClocksPassedSoTheStepFails", [] { return Time::timeAsDouble; }, {}, 1}),
    [](const ::testing::TestParamInfo<SlowAnswerCase>& info) { return std::string(info.param.name); });

struct CutShortCase {
    const char* name;
    Coroutine (*road)(Autopilot&);
    float seconds;  // of game time the run needs to end
};

class AutopilotCutShortTest : public GameFixture, public ::testing::WithParamInterface<CutShortCase> {};

// The run's first road finishes; its second breaks off. Before, such a run either went on without
// the road's steps or never ended; now it ends with code 1 and names the road.
TEST_P(AutopilotCutShortTest, EndsTheRunWithCodeOneAndNamesTheRoad) {
    scenesSeen.clear();
    Enter("ModeSelection");
    Autopilot::Begin(dir / "road")->roads = {
        {"note", NoteScene}, {"broken", GetParam().road}, {"note", NoteScene}};
    Autopilot::wallSeconds = [] { return Time::timeAsDouble; };  // a stuck wait counts on both clocks
    const int frames = static_cast<int>(GetParam().seconds * 60);
    for (int frame = 0; frame < frames && !Autopilot::Finished(); ++frame) TestDriver::RunFrames(1);
    ASSERT_TRUE(Autopilot::Finished());
    EXPECT_EQ(Autopilot::ExitCode(), 1);
    EXPECT_EQ(Autopilot::RoadsFinished(), 1);
    EXPECT_EQ(Autopilot::RoadsPlanned(), 3);
    EXPECT_EQ(scenesSeen, std::vector<std::string>{"ModeSelection"}) << "nothing after the break";
    EXPECT_EQ(LoggedCount("the run stopped in the broken road; 1 of 3 roads finished"), 1);
    EXPECT_TRUE(Application::QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, AutopilotCutShortTest,
    ::testing::Values(CutShortCase{"aFaultInsideTheRoad", Faulty, 2.f},
                      CutShortCase{"itsSequenceStopped", StoppedMidway, 2.f},
                      CutShortCase{"itsObjectDestroyed", PilotDestroyed, 2.f},
                      CutShortCase{"aWaitThatNeverEnds", NeverComesBack, Autopilot::kStallSeconds + 5.f}),
    [](const ::testing::TestParamInfo<CutShortCase>& info) { return std::string(info.param.name); });

}  // namespace
