/*
 * Runs coroutines through the engine's frame loop and checks in which frame, and in what order,
 * each step happens. Sequences call Mark, which adds "step@frame" to one shared trace, and most
 * tests compare that whole list, so a step that is late, missing or out of order fails the same
 * check. SetUp empties the trace and loads an empty scene before it creates host, because the
 * component must belong to the scene the test runs in.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/CoroutineScheduler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> trace;
void Mark(const std::string& what) {
    trace.push_back(what + "@" + std::to_string(Time::frameCount));
}

// Has no behaviour of its own: it only gives sequences and delayed calls an owner.
struct Host : Component {};

Coroutine WaitThree() {
    Mark("begin");
    co_await WaitForSeconds(3.f);
    Mark("after3s");
}

Coroutine Frames() {
    Mark("f0");
    co_await NextFrame();
    Mark("f1");
    co_await NextFrame();
    Mark("f2");
}

Coroutine Inner() {
    Mark("inner");
    co_await NextFrame();
    Mark("inner-done");
}

Coroutine Outer() {
    Mark("outer");
    co_await Inner();
    Mark("outer-done");
}

class CoroutineTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        trace.clear();
        SceneManager::Register("Test", [] {});
        Load("Test");
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(CoroutineTest, ThreeSecondWaitEndsAfterExactly180Frames) {
    // Starts the wait from inside Update, so the count begins in the middle of frame 5 and not
    // between frames.
    struct Starter : Component {
        void Update() override {
            if (Time::frameCount == 5) StartCoroutine(WaitThree());
        }
    };
    GameObject::Create("Starter")->AddComponent<Starter>();
    // This runs frames 0 to 184. The wait began in frame 5 and 3 s are 180 frames, so it is due in
    // frame 185, the first one not run yet.
    Engine::RunFrames(185);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@5"}));
    Engine::RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@5", "after3s@185"}));
}

TEST_F(CoroutineTest, WaitsStartedAtASceneLoadCountFromTheFirstFrameOfTheScene) {
    Engine::RunFrames(10);
    host->StartCoroutine(WaitThree());  // between frames: the next frame is frame 10
    // Frames 10 to 189 run here; the wait is due in 10 + 180 = 190.
    Engine::RunFrames(180);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@10"}));
    Engine::RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@10", "after3s@190"}));
}

TEST_F(CoroutineTest, NextFrameAndNestedSequencesResumeOneFrameApart) {
    // StartCoroutine runs a body at once up to its first real wait, so f0, outer and inner are
    // marked before any frame runs. The next frame is also number 0, which is why f1 carries the
    // same number as f0. Outer goes on in the same frame in which Inner ends, with no frame lost
    // between them.
    host->StartCoroutine(Frames());
    host->StartCoroutine(Outer());
    Engine::RunFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"f0@0", "outer@0", "inner@0", "f1@0", "inner-done@0",
                                               "outer-done@0", "f2@1"}));
}

TEST_F(CoroutineTest, EndOfFrameRunsAfterDrawing) {
    // The hooks mark the phases on either side of the end-of-frame step: it must fall after draw
    // and before present. Frames 0 and 2 show the two phases without it.
    Engine::AddHook(FramePhase::Draw, [] { Mark("draw"); });
    Engine::AddHook(FramePhase::Present, [] { Mark("present"); });
    struct Capturer : Component {
        Coroutine Capture() {
            Mark("update");
            co_await WaitForEndOfFrame();
            Mark("end-of-frame");
        }
        void Update() override {
            if (Time::frameCount == 1) StartCoroutine(Capture());
        }
    };
    GameObject::Create("Cap")->AddComponent<Capturer>();
    Engine::RunFrames(3);
    std::vector<std::string> expected = {"draw@0",         "present@0", "update@1", "draw@1",
                                         "end-of-frame@1", "present@1", "draw@2",   "present@2"};
    EXPECT_EQ(trace, expected);
}

TEST_F(CoroutineTest, StopAllAndDestroyedOwnerNeverResume) {
    host->StartCoroutine(Frames());
    Host* doomed = GameObject::Create("Doomed")->AddComponent<Host>();
    doomed->StartCoroutine(WaitThree());
    // Both sequences have already run to their first wait, so f0 and begin stay in the trace. The
    // 200 frames go past the 180 the longer wait needs, so a sequence that was still alive would
    // show up.
    host->StopAllCoroutines();
    Destroy(doomed->gameObject);
    Engine::RunFrames(200);
    EXPECT_EQ(trace, (std::vector<std::string>{"f0@0", "begin@0"}));
    EXPECT_EQ(CoroutineScheduler::RunningCount(), 0);
}

TEST_F(CoroutineTest, DeactivatingTheObjectStopsItsSequences) {
    host->StartCoroutine(Frames());
    // Switching the object back on does not bring the sequence back; f1 never appears.
    host->gameObject->SetActive(false);
    host->gameObject->SetActive(true);
    Engine::RunFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"f0@0"}));
}

TEST_F(CoroutineTest, InvokeCallsOnceAfterTheDelayUnlessCancelled) {
    int calls = 0;
    // 0.5 s are 30 frames, so 29 frames must leave the count at 0. The next five take in the due
    // frame and a few more, which also shows that the call does not repeat.
    host->Invoke([&] { ++calls; }, 0.5f);
    Engine::RunFrames(29);
    EXPECT_EQ(calls, 0);
    Engine::RunFrames(5);
    EXPECT_EQ(calls, 1);
    host->Invoke([&] { ++calls; }, 0.1f);
    EXPECT_TRUE(host->IsInvoking());
    host->CancelInvoke();
    // 0.1 s would be due after 6 frames; 20 leave no doubt that the cancelled call is gone.
    Engine::RunFrames(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineTest, AnExceptionInsideASequenceIsLoggedWithItsOwner) {
    struct Faulty : Component {
        Coroutine Run() {
            // Waiting first moves the fault out of StartCoroutine and into a later resume by the
            // scheduler. Reading through the empty Ref then throws.
            co_await NextFrame();
            Ref<Host> none;
            none->enabled();
        }
    };
    auto* f = GameObject::Create("Faulty")->AddComponent<Faulty>();
    f->StartCoroutine(f->Run());
    Engine::RunFrames(3);
    EXPECT_EQ(Engine::FaultCount(), 1);
    EXPECT_EQ(LoggedCount("Faulty"), 1);
}

// Nested sequences hand control back through the scheduler, not by resuming each other, so a
// sequence that awaits many quick steps (each finishing at once) never deepens the call stack.
TEST_F(CoroutineTest, AHundredThousandNestedStepsRunInOnePassAndNestedFaultsReachTheParent) {
    struct Stepper : Component {
        int steps = 0;
        bool caught = false;
        Coroutine Step() {
            ++steps;
            co_return;
        }
        // Suspends before it throws, so the error has to travel from a resumed child to the parent
        // waiting in Run.
        Coroutine Fails() {
            co_await NextFrame();
            throw std::runtime_error("nested fault");
        }
        Coroutine Run() {
            for (int i = 0; i < 100000; ++i) co_await Step();
            Mark("steps-done");
            try {
                co_await Fails();
            } catch (const std::runtime_error&) {
                caught = true;
            }
            Mark("after-fault");
        }
    };
    auto* s = GameObject::Create("Stepper")->AddComponent<Stepper>();
    s->StartCoroutine(s->Run());
    // No frame has run yet: all 100000 steps finish inside StartCoroutine.
    EXPECT_EQ(s->steps, 100000);
    Engine::RunFrames(2);
    EXPECT_TRUE(s->caught);
    EXPECT_EQ(trace, (std::vector<std::string>{"steps-done@0", "after-fault@0"}));
    // An error the parent catches is not counted as an engine fault.
    EXPECT_EQ(Engine::FaultCount(), 0);
}

}  // namespace
