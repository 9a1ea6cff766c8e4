/*
 * Builds a coming-soon scene under a name of its own and checks that it shows its heading and that
 * both the back key and the button lead to the hub.
 */
#include <gtest/gtest.h>

#include "menus/ComingSoonScene.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneShell.h"
#include "support/GameFixture.h"

namespace {

// A coming-soon card of its own, so the test holds once every real mode has its scene.
class ComingSoonSceneTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The scene must be registered before Enter can open it by name.
        SceneManager::Register("ComingSoonTry",
                               [] { BuildComingSoonScene("Guess the colour", "ModeGuess"); });
        Enter("ComingSoonTry");
    }
};

TEST_F(ComingSoonSceneTest, ShowsTheModesNameAndTheBackKeyGoesHome) {
    EXPECT_EQ(GameObject::Find("Heading")->GetComponent<Text>()->text, "Guess the colour");
    ASSERT_NE(SceneKit::SceneShell::Current(), nullptr);
    // True means the scene's shell handled the key itself; the scene change is checked one frame
    // later.
    EXPECT_TRUE(SceneKit::SceneShell::Current()->Back());
    TestDriver::RunFrames(1);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

TEST_F(ComingSoonSceneTest, BackToModesGoesHome) {
    ASSERT_TRUE(TestDriver::TapObject("BackToHubButton"));
    TestDriver::RunFrames(1);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

}  // namespace
