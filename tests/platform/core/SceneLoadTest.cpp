#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

// A service that lives for the whole run: the first copy keeps itself, later copies remove their
// own object.
struct Service : Component {
    static inline Service* instance = nullptr;
    static inline int destroyedCopies = 0;
    void Awake() override {
        if (instance == nullptr) {
            instance = this;
            DontDestroyOnLoad(gameObject);
        } else {
            ++destroyedCopies;
            Destroy(gameObject);
        }
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

struct Marker : Component {
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

class SceneLoadTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Service::instance = nullptr;
        Service::destroyedCopies = 0;
        Marker::destroyed = 0;
        auto withService = [] {
            GameObject::Create("Service")->AddComponent<Service>();
            GameObject::Create("Local")->AddComponent<Marker>();
        };
        SceneManager::Register("First", withService);
        SceneManager::Register("Second", withService);
    }
    void TearDown() override {
        SceneManager::SetLoadGate({});
        EngineFixture::TearDown();
    }
};

TEST_F(SceneLoadTest, LoadsByNameAndBuildPositionAtTheFrameBoundary) {
    Load("First");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    Engine::RunFrames(1);
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");  // not before the frame ends
    Engine::RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(Marker::destroyed, 1);  // the first scene's own object went with it
    SceneManager::LoadScene("First");
    Engine::RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
}

TEST_F(SceneLoadTest, PersistentServiceSurvivesAndLaterCopiesDestroyThemselves) {
    Load("First");
    Service* first = Service::instance;
    ASSERT_NE(first, nullptr);
    SceneManager::LoadScene("Second");
    Engine::RunFrames(2);
    EXPECT_EQ(Service::instance, first);
    EXPECT_EQ(Service::destroyedCopies, 1);
    int services = 0;
    for (GameObject* o : GameObject::AllLoaded()) services += o->name == "Service";
    EXPECT_EQ(services, 1);
    EXPECT_EQ(first->gameObject->scene(), &Engine::PersistentScene());
}

TEST_F(SceneLoadTest, UnknownScenesAreLoggedAndIgnored) {
    Load("First");
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(9);
    Engine::RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_EQ(LoggedCount("Nowhere"), 1);
    EXPECT_EQ(LoggedCount("build position 9"), 1);
}

// A gate that refuses holds the load at every frame boundary while the current scene keeps
// running; once it lets the scene through, the load happens at the next boundary, and a request
// made meanwhile for another scene is the one that loads.
TEST_F(SceneLoadTest, AGateHoldsTheLoadWhileTheCurrentSceneKeepsRunning) {
    bool open = false;
    std::vector<std::string> asked;
    SceneManager::SetLoadGate([&](const std::string& name) {
        asked.push_back(name);
        return open || name == "First";
    });
    Load("First");
    int framesBefore = Time::frameCount;
    SceneManager::LoadScene("Second");
    Engine::RunFrames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_EQ(Time::frameCount, framesBefore + 3);
    EXPECT_EQ(SceneManager::PendingLoad(), "Second");
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "Second"), 3);
    SceneManager::LoadScene(0);
    SceneManager::LoadScene("Second");
    open = true;
    Engine::RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(SceneManager::PendingLoad(), "");
    SceneManager::SetLoadGate({});  // no gate: straight through
    SceneManager::LoadScene("First");
    Engine::RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
}

}  // namespace
