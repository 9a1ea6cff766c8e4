/*
 * Checks when component callbacks run, how destruction is put off to the end of the frame, and how
 * cloning and parenting treat transforms. Recorder writes each callback to one shared list as
 * "object:callback@frame", so a test can compare order and timing in a single step. Scenes are
 * registered as builder functions and built by Load; frames are then run one batch at a time, with
 * changes made between them or from inside an Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> events;

// Records every callback with its object's name and the frame it ran in.
class Recorder : public Component {
  public:
    // Lets a test act from inside Update. It runs after the Update note, so whatever it sets off
    // comes later in the list.
    std::function<void(Recorder&)> onUpdate;
    void Note(const char* what) {
        events.push_back(name() + ":" + what + "@" + std::to_string(Time::frameCount));
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list outlives each test, so it must be emptied before the next one builds its scene.
        events.clear();
    }
};

TEST_F(LifecycleTest, TwoObjectsOverThreeFramesWithSpawnAndDestroyDuringUpdate) {
    GameObject* spawned = nullptr;
    SceneManager::Register("Test", [&] {
        auto* a = GameObject::Create("A")->AddComponent<Recorder>();
        auto* b = GameObject::Create("B")->AddComponent<Recorder>();
        // The builder has returned by the time this runs, so it may only use variables of the test
        // itself, such as spawned, and not the builder's own a or b.
        a->onUpdate = [&](Recorder&) {
            if (Time::frameCount == 0) {
                spawned = GameObject::Create("C");
                spawned->AddComponent<Recorder>();
            }
        };
        // Destroy only marks the object. B still gets its LateUpdate in frame 1, and its OnDisable
        // and OnDestroy come after every LateUpdate of that frame.
        b->onUpdate = [](Recorder& self) {
            if (Time::frameCount == 1) Destroy(self.gameObject);
        };
    });
    Load("Test");
    Engine::RunFrames(3);

    std::vector<std::string> expected = {
        "A:Awake@0", "A:OnEnable@0", "B:Awake@0", "B:OnEnable@0",
        // frame 0: both start, A spawns C (awake now, starting next frame)
        "A:Start@0", "B:Start@0", "A:Update@0", "C:Awake@0", "C:OnEnable@0", "B:Update@0", "A:LateUpdate@0",
        "B:LateUpdate@0",
        // frame 1: C starts; B destroys itself and is gone at the end of the frame
        "C:Start@1", "A:Update@1", "B:Update@1", "C:Update@1", "A:LateUpdate@1", "B:LateUpdate@1",
        "C:LateUpdate@1", "B:OnDisable@1", "B:OnDestroy@1",
        // frame 2: only A and C
        "A:Update@2", "C:Update@2", "A:LateUpdate@2", "C:LateUpdate@2"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_NE(GameObject::Find("C"), nullptr);
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeAwake) {
    struct Reads : Component {
        int field = 0;
        // -1 tells an Awake that never ran from one that ran too early and read 0.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = field; }
    };
    Reads* r = nullptr;
    SceneManager::Register("Test", [&] {
        r = GameObject::Create("R")->AddComponent<Reads>();
        // AddComponent has returned but Awake has not run: inside a builder it is held back until
        // the builder is done. Objects created during a frame differ, as C in the test above wakes
        // at once.
        r->field = 7;
    });
    Load("Test");
    EXPECT_EQ(r->seenInAwake, 7);
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivatedAndChildrenFollowTheParent) {
    SceneManager::Register("Test", [&] {
        GameObject* parent = GameObject::Create("P");
        GameObject::Create("Kid", parent->transform)->AddComponent<Recorder>();
        // The parent is switched off while the scene is still being built, so the child's
        // held-back Awake does not run after the build either.
        parent->SetActive(false);
    });
    Load("Test");
    Engine::RunFrames(1);
    EXPECT_TRUE(events.empty());
    GameObject* parent = GameObject::FindIncludingInactive("P");
    // Frame 0 is over, so the count stands at 1. Awake and OnEnable come with the activation
    // itself, Start with the frame that follows.
    parent->SetActive(true);
    Engine::RunFrames(1);
    parent->SetActive(false);
    std::vector<std::string> expected = {"Kid:Awake@1",  "Kid:OnEnable@1",   "Kid:Start@1",
                                         "Kid:Update@1", "Kid:LateUpdate@1", "Kid:OnDisable@2"};
    EXPECT_EQ(events, expected);
    // The child is inactive only through its parent; its own flag was never changed.
    EXPECT_FALSE(parent->transform->GetChild(0)->gameObject->activeInHierarchy());
    EXPECT_TRUE(parent->transform->GetChild(0)->gameObject->activeSelf());
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndCallsOnDestroyOnce) {
    SceneManager::Register("Test", [&] {
        GameObject* parent = GameObject::Create("P");
        parent->AddComponent<Recorder>();
        GameObject::Create("Kid", parent->transform)->AddComponent<Recorder>();
    });
    Load("Test");
    Engine::RunFrames(1);
    events.clear();
    GameObject* parent = GameObject::Find("P");
    // A Ref turns false once the object is gone, where a plain pointer would be left dangling.
    // That makes it possible to ask after the destroy.
    Ref<GameObject> kid = parent->transform->GetChild(0)->gameObject;
    Destroy(parent);
    Destroy(parent);  // twice is harmless
    // The child is now due to go twice, by itself and with its parent, yet each object must get
    // OnDestroy once.
    Destroy(kid.get());
    EXPECT_TRUE(kid);  // still there until the end of the frame
    Engine::RunFrames(1);
    EXPECT_FALSE(kid);
    EXPECT_EQ(std::count(events.begin(), events.end(), "P:OnDestroy@1"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Kid:OnDestroy@1"), 1);
}

TEST_F(LifecycleTest, InstantiateCopiesTheTemplateTreeWithLocalPlacement) {
    struct Tag : Cloneable<Tag> {
        int value = 0;
    };
    SceneManager::Register("Test", [] {});
    Load("Test");
    GameObject* tmpl = GameObject::Create("Row");
    tmpl->transform->localPosition = {1, 2, 3};
    tmpl->AddComponent<Tag>()->value = 5;
    GameObject::Create("Label", tmpl->transform);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform->localPosition = {10, 0, 0};

    // The copy keeps the template's local position under its new parent, so its world x becomes 10
    // + 1 = 11.
    GameObject* copy = Instantiate(tmpl, holder->transform);
    EXPECT_EQ(copy->name, "Row(Clone)");
    EXPECT_EQ(copy->transform->parent(), holder->transform);
    EXPECT_EQ(copy->transform->localPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->transform->position(), (Vector3{11, 2, 3}));
    ASSERT_NE(copy->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Tag>()->value, 5);
    // The value is equal but the component is a separate one, so changing the copy leaves the
    // template as it was.
    EXPECT_NE(copy->GetComponent<Tag>(), tmpl->GetComponent<Tag>());
    EXPECT_NE(copy->transform->Find("Label"), nullptr);
}

TEST_F(LifecycleTest, TransformWorldValuesFollowParents) {
    SceneManager::Register("Test", [] {});
    Load("Test");
    GameObject* p = GameObject::Create("P");
    p->transform->localPosition = {1, 0, 0};
    p->transform->localScale = {2, 2, 2};
    p->transform->localRotation = Quaternion::Euler(0, 0, 90);
    GameObject* c = GameObject::Create("C", p->transform);
    c->transform->localPosition = {1, 0, 0};
    Vector3 w = c->transform->position();
    // The child's local (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by the parent to (1, 2, 0). The comparison allows a small error because the
    // rotation is computed in floating point.
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    c->transform->SetParent(nullptr);  // keeps its place in the world
    EXPECT_NEAR(c->transform->position().y, 2, 1e-5);
    // With no parent left, the factor 2 that came from it must now be in the object's own scale.
    EXPECT_NEAR(c->transform->lossyScale().x, 2, 1e-5);
}

}  // namespace
