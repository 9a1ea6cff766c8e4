#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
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

}  // namespace
