#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// Reads a scene reference that dies after the first frame, then counts how far it got.
struct Reader : Component {
    Ref<Counter> target;
    int reached = 0;
    int updates = 0;
    void Update() override {
        ++updates;
        target->updates += 0;  // throws once the target is gone
        ++reached;
    }
};

using RefFaultTest = EngineFixture;

TEST_F(RefFaultTest, DeadReferenceAbortsOnlyThatCallbackAndIsLoggedOnce) {
    Reader* reader = nullptr;
    Counter* other = nullptr;
    SceneManager::Register("Test", [&] {
        auto* victim = GameObject::Create("Victim")->AddComponent<Counter>();
        reader = GameObject::Create("Reader")->AddComponent<Reader>();
        reader->target = victim;
        other = GameObject::Create("Other")->AddComponent<Counter>();
    });
    Load("Test");
    Engine::RunFrames(1);
    Destroy(GameObject::Find("Victim"));
    Engine::RunFrames(3);

    EXPECT_EQ(reader->updates, 4);
    // The victim lives to the end of the frame it was destroyed in; the two later callbacks
    // stopped at the dead reference.
    EXPECT_EQ(reader->reached, 2);
    EXPECT_EQ(other->updates, 4);         // the component after it kept updating
    EXPECT_EQ(Engine::FaultCount(), 2);   // every fault counted...
    EXPECT_EQ(LoggedCount("Reader"), 1);  // ...logged once, naming the object
    EXPECT_EQ(Time::frameCount, 4);
}

TEST_F(RefFaultTest, NullAndOutOfRangeReadsThrowGameErrors) {
    Ref<Counter> none;
    EXPECT_FALSE(none);
    EXPECT_THROW(none->updates++, NullReferenceError);
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(At(list, 2), 3);
    EXPECT_THROW(At(list, 3), IndexOutOfRangeError);
    EXPECT_THROW(At(list, -1), IndexOutOfRangeError);
}

TEST_F(RefFaultTest, RefReadsNullOnlyAfterTheDeferredDestroy) {
    SceneManager::Register("Test", [] {});
    Load("Test");
    Ref<GameObject> obj = GameObject::Create("X");
    Ref<Counter> comp = obj->AddComponent<Counter>();
    Destroy(comp.get());
    EXPECT_TRUE(comp);
    Engine::RunFrames(1);
    EXPECT_FALSE(comp);
    EXPECT_TRUE(obj);
    EXPECT_EQ(obj->GetComponent<Counter>(), nullptr);
}

}  // namespace
