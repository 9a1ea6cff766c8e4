/*
 * Records touch input to a text file, replays it and checks that the game would see the same
 * frames again. Events are stored with a frame number and a position in reference pixels, so a
 * recording is converted once when written and once more when read on the current screen size. The
 * other tests cover the parser's handling of bad lines, files that cannot be opened, and live
 * input arriving during a replay.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "InputFixture.h"
#include "platform/input/Input.h"
#include "platform/input/TouchRecordFormat.h"

namespace {

namespace fs = std::filesystem;

// What the game can observe of touch input in one frame. Captured as a value, because Input itself
// shows just the current frame.
struct FrameTouches {
    std::vector<Touch> touches;
    bool down, held, up;
    bool operator==(const FrameTouches& o) const {
        // Sizes are compared first, so the loop below can index both lists. Touches are matched by
        // index, which makes their order part of the comparison.
        if (touches.size() != o.touches.size() || down != o.down || held != o.held || up != o.up)
            return false;
        for (size_t i = 0; i < touches.size(); ++i) {
            const Touch &a = touches[i], &b = o.touches[i];
            if (a.fingerId != b.fingerId || a.phase != b.phase || a.position != b.position ||
                a.deltaPosition != b.deltaPosition)
                return false;
        }
        return true;
    }
};

// Lets gtest print the frames readably when a comparison fails.
std::ostream& operator<<(std::ostream& out, const FrameTouches& f) {
    out << "{down " << f.down << " held " << f.held << " up " << f.up;
    for (auto& t : f.touches)
        out << " [" << t.fingerId << " " << TouchPhaseName(t.phase) << " " << t.position.x << ","
            << t.position.y << "]";
    return out << "}";
}

class TouchRecordingTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        // The process id and test name keep test processes running side by side out of each
        // other's files.
        dir_ = fs::temp_directory_path() / ("gloop-touch-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        InputFixture::TearDown();
        fs::remove_all(dir_);
    }
    // Runs the given number of frames and takes a snapshot after each one, before the next frame
    // replaces the touches.
    static std::vector<FrameTouches> RunAndCapture(int frames) {
        std::vector<FrameTouches> out;
        for (int i = 0; i < frames; ++i) {
            Engine::Frame();
            FrameTouches f{
                {}, Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
            for (int k = 0; k < Input::touchCount(); ++k) f.touches.push_back(Input::GetTouch(k));
            out.push_back(f);
        }
        return out;
    }
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(TouchRecordingTest, AReplayReproducesTheRecordedSessionFrameForFrame) {
    SetScreen(450, 800);  // not the reference size, so positions are converted both ways
    std::string file = (dir_ / "session.txt").string();
    ASSERT_TRUE(InputSystem::StartRecording(file));
    InputScript& s = Script();
    long long f0 = s.cursor();
    s.Press(0, {100.25f, 200.5f});
    s.MoveAlong(0, {{100.25f, 200.5f}, {333.3f, 611.7f}}, 7);
    s.Release(0);
    // Finger 1 presses three frames after finger 0, while finger 0 is still moving, so the
    // recording interleaves two fingers.
    s.SetCursor(f0 + 3);
    s.Press(1, {17.1f, 790.9f});
    s.MoveAlong(1, {{17.1f, 790.9f}, {449.9f, 0.3f}}, 4);
    s.Cancel(1);
    // A quick tap whose release arrives in the same frame as its press.
    InputSystem::PushLiveEvent({2, TouchPhase::Began, {40, 40}});
    InputSystem::PushLiveEvent({2, TouchPhase::Ended, {40, 40}});
    // The replay has to give exactly 14 frames as well, including those at the end in which
    // nothing happens.
    std::vector<FrameTouches> recorded = RunAndCapture(14);
    InputSystem::StopRecording();

    // Input and engine are restarted so that the replay begins from the same state as the
    // recording did, with no finger left over.
    InputSystem::Reset();
    Engine::Shutdown();
    InputSystem::Install();
    ASSERT_TRUE(InputSystem::StartReplay(file));
    std::vector<FrameTouches> replayed;
    while (!InputSystem::ReplayFinished()) replayed.push_back(RunAndCapture(1).front());
    // Compares the number of frames too, so a replay that ends early or late fails.
    EXPECT_EQ(replayed, recorded);
}

TEST_F(TouchRecordingTest, EventsAreWrittenInReferencePixelsOnePerLine) {
    SetScreen(375, 667);  // half the reference size
    std::string file = (dir_ / "tap.txt").string();
    ASSERT_TRUE(InputSystem::StartRecording(file));
    TestDriver::Tap({187.5f, 333.5f});
    TestDriver::RunFrames(1);
    InputSystem::StopRecording();
    std::string text = ReadFile(file);
    // The screen is half size, so 187.5 becomes 375 and 333.5 becomes 667. The tap takes frames 0
    // and 1 and one more frame is run, so the end line counts 3.
    EXPECT_NE(text.find("\n0 0 began 375 667\n1 0 ended 375 667\nend 3\n"), std::string::npos) << text;
}

TEST_F(TouchRecordingTest, MalformedLinesAreReportedWithTheirNumberAndSkipped) {
    const std::string text =
        "# a comment\n"
        "0 0 began 375 667\n"
        "1 0 wiggled 375 667\n"  // 3: unknown phase
        "2 0 moved 380\n"        // 4: a field missing
        "x 0 moved 380 600\n"    // 5: not a frame number
        "3 0 moved nan 600\n"    // 6: not a position
        "\n"
        "4 0 moved 400 600\n"
        "2 0 moved 390 600\n"  // 9: earlier than the line above
        "5 -1 moved 1 1\n"     // 10: no such finger
        "end many\n"           // 11: not a count
        "6 0 ended 400 600\n";
    InputSystem::StartReplayText(text, "bad.txt");
    // Comments and blank lines count towards the line number: the blank line is 7, so the backward
    // step is reported as 9.
    for (int line : {3, 4, 5, 6, 9, 10, 11})
        EXPECT_EQ(LoggedCount("bad.txt:" + std::to_string(line) + ":"), 1) << line;
    // Seven in total means that the comment, the blank line and the good events caused no message.
    EXPECT_EQ(LoggedCount("bad.txt:"), 7);

    // The surviving events are at frames 0, 4 and 6, so seven frames play them all. Frame 3 is
    // Stationary because its line was dropped. The end line was refused too, and the replay still
    // finishes after the last event.
    std::vector<FrameTouches> frames = RunAndCapture(7);
    ASSERT_EQ(frames[0].touches.size(), 1u);
    EXPECT_EQ(frames[0].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(frames[3].touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(frames[4].touches[0].position, (Vector2{400, 600}));
    EXPECT_TRUE(frames[6].up);
    EXPECT_TRUE(InputSystem::ReplayFinished());
}

TEST_F(TouchRecordingTest, AMissingOrUnwritableFileIsLoggedNotFatal) {
    EXPECT_FALSE(InputSystem::StartReplay((dir_ / "nothing-here.txt").string()));
    EXPECT_FALSE(InputSystem::ReplayActive());
    EXPECT_TRUE(InputSystem::ReplayFinished());
    EXPECT_FALSE(InputSystem::StartRecording((dir_ / "no-such-dir" / "rec.txt").string()));
    // One message for each of the two failed calls.
    EXPECT_EQ(LoggedCount("touch"), 2);
    TestDriver::Tap({10, 10});  // input still works
    // The tap returns in the frame where the finger lifts, and an Ended touch is still listed in
    // that frame.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(TouchRecordingTest, LiveInputIsIgnoredWhileAReplayPlays) {
    InputSystem::StartReplayText("0 0 began 100 100\n1 0 ended 100 100\n", "r.txt");
    // Finger 5 is offered in the same frame as the replay's own press; the single touch seen must
    // be finger 0.
    InputSystem::PushLiveEvent({5, TouchPhase::Began, {700, 700}});
    Engine::Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

// Uses no fixture, so it saves the global screen size and puts it back itself.
TEST(TouchRecordFormatTest, PositionsSurviveTheTextRoundTripExactly) {
    int savedW = Screen::width, savedH = Screen::height;
    Screen::width = 1080;
    Screen::height = 2340;
    for (Vector2 p : {Vector2{0.1f, 0.2f}, Vector2{1079.99f, 2339.5f}, Vector2{333.333f, 1.0e-3f}}) {
        // Formatting turns screen pixels into reference pixels and parsing turns them back, so the
        // text must carry enough digits for the same float to come out after both conversions.
        auto line = TouchRecordFormat::Parse(TouchRecordFormat::FormatEvent(12, {3, TouchPhase::Moved, p}));
        ASSERT_EQ(line.kind, TouchRecordFormat::Line::Kind::Event);
        EXPECT_EQ(line.touch.event.position, p);
        EXPECT_EQ(line.touch.frame, 12);
        EXPECT_EQ(line.touch.event.finger, 3);
    }
    Screen::width = savedW;
    Screen::height = savedH;
}

}  // namespace
