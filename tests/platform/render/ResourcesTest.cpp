// The resource cache: one copy of each picture while something holds it, forgotten once a new scene
// no longer does.

#include <filesystem>

#include "platform/core/Assets.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PrefsTestFolder.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Resources.h"
#include "support/EngineFixture.h"

class ResourcesTest : public EngineFixture {
  protected:
    void TearDown() override {
        Resources::Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(ResourcesTest, HeldPicturesAndSoundsStayCachedTheRestAreForgotten) {
    auto held = Resources::LoadTexture("Classic2");
    std::weak_ptr<Texture> dropped = Resources::LoadTexture("Classic3");
    auto sprite = Resources::LoadSprite("Coin");
    std::weak_ptr<AudioClip> clip = Resources::LoadAudioClip("Squish");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(sprite, nullptr);
    ASSERT_FALSE(dropped.expired());
    ASSERT_FALSE(clip.expired());
    EXPECT_EQ(Resources::LoadTexture("Classic2"), held);  // one copy while cached

    Resources::ReleaseUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(clip.expired());
    EXPECT_EQ(Resources::LoadTexture("Classic2"), held);
    EXPECT_EQ(Resources::LoadSprite("Coin"), sprite);
    EXPECT_NE(Resources::LoadTexture("Classic3"), nullptr);  // loaded again on demand
}

// The draw pass forgets the last scene's pictures once the next scene is built, after that scene
// took what it shows (a picture both scenes show is not loaded twice).
TEST_F(ResourcesTest, ASceneChangeForgetsOnlyWhatTheNewSceneDoesNotHold) {
    std::shared_ptr<Texture> kept;
    SceneManager::Register("First", [] {});
    SceneManager::Register("Second", [&] { kept = Resources::LoadTexture("Classic2"); });
    RenderSystem::Install();
    Load("First");
    auto shared = Resources::LoadTexture("Classic2");
    std::weak_ptr<Texture> onlyFirst = Resources::LoadTexture("Classic3");
    Texture* sharedBefore = shared.get();
    shared.reset();
    Load("Second");
    EXPECT_EQ(kept.get(), sharedBefore);
    EXPECT_TRUE(onlyFirst.expired());
}

// A miss is remembered until ForgetMisses, which leaves what was found alone: a picture that
// arrives later (the web build's data downloads while the first scene plays) is then found.
TEST_F(ResourcesTest, ForgettingMissesFindsFilesThatArrivedLater) {
    namespace fs = std::filesystem;
    const fs::path builtRoot = Assets::Root();
    struct RestoreRoot {
        fs::path root;
        ~RestoreRoot() { Assets::SetRoot(root); }
    } restore{builtRoot};
    PrefsTestFolder folder;
    fs::create_directories(folder.path() / "Sprites");
    fs::copy_file(builtRoot / "Sprites" / "Coin.png", folder.path() / "Sprites" / "Coin.png");
    Assets::SetRoot(folder.path());
    auto found = Resources::LoadSprite("Coin");
    EXPECT_EQ(Resources::LoadSprite("Star"), nullptr);
    fs::copy_file(builtRoot / "Sprites" / "Star.png", folder.path() / "Sprites" / "Star.png");
    EXPECT_EQ(Resources::LoadSprite("Star"), nullptr);  // the miss is remembered

    Resources::ForgetMisses();
    EXPECT_NE(Resources::LoadSprite("Star"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Coin"), found);
}
