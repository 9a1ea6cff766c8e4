// The try-it scene plays: the full-screen slime with decorations, dents under a drag, and its
// buttons change the texture, the decorations and the touch colour.

#include <gtest/gtest.h>

#include <cmath>

#include "dev/SlimeLabScene.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TestDriver.h"
#include "platform/render/Renderer.h"
#include "slime/SlimeController.h"
#include "slime/SlimeDecorations.h"
#include "slime/VectorGrid.h"
#include "support/EngineFixture.h"

namespace {

// Builds the scene afresh for each test and keeps the grid at hand, so a test can read dents and
// texture straight from the slime.
class SlimeLabSceneTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        InputSystem::Reset();
        InputSystem::Install();
        SceneManager::Register("SlimeLab", BuildSlimeLabScene);
        Load("SlimeLab");
        Engine::RunFrames(2);
        // Looked up once two frames have run. The pointer leads into the loaded scene and is not
        // owned here, so it is of use only until TearDown.
        grid = GameObject::Find("VectorGrid")->GetComponent<VectorGrid>();
    }
    void TearDown() override {
        InputSystem::Reset();
        // These two are static and outlive the scene, so a press or a release delay left by one
        // test's drag would otherwise carry over into the next test.
        SlimeController::m_bDown = false;
        SlimeController::m_fUpDelay = 0;
        EngineFixture::TearDown();
    }
    float Deepest() const {
        float d = 0;
        // The absolute value makes a point pushed either way along z count, so 0 means that the
        // whole grid is flat.
        for (int i = 0; i < grid->data().count(); ++i) d = std::max(d, std::fabs(grid->data().pz[i]));
        return d;
    }
    std::string TextureName() const {
        auto m = grid->SlimeMaterial();
        // A missing material or texture gives an empty name, which fails the comparison instead of
        // dereferencing null.
        return m && m->mainTexture ? m->mainTexture->name : "";
    }
    VectorGrid* grid = nullptr;
};

TEST_F(SlimeLabSceneTest, FullScreenSlimeWithDecorationsDentsUnderADrag) {
    EXPECT_EQ(grid->data().width(), 55);
    EXPECT_EQ(grid->data().height(), 95);
    EXPECT_EQ(TextureName(), "Classic1");
    GameObject* holder = GameObject::Find(SlimeDecorations::kHolderName);
    ASSERT_NE(holder, nullptr);
    EXPECT_GT(holder->transform->childCount(), 20);
    // The exact zero is the baseline for the drag below: any depth found afterwards comes from the
    // finger.
    EXPECT_EQ(Deepest(), 0.f);
    TestDriver::Drag({300, 700}, {420, 620}, 30);
    EXPECT_GT(Deepest(), 0.1f);
    EXPECT_TRUE(SlimeController::SpringGateOpen());  // settling after the release
}

TEST_F(SlimeLabSceneTest, ButtonsChangeTextureDecorationsAndPaintWithoutDenting) {
    ASSERT_TRUE(TestDriver::TapObject("TextureButton"));
    EXPECT_EQ(TextureName(), "Classic7");
    ASSERT_TRUE(TestDriver::TapObject("DecorationButton"));
    // A frame passes after the tap before the holder is looked up anew, so the check does not lean
    // on a holder found earlier.
    Engine::Frame();
    GameObject* holder = GameObject::Find(SlimeDecorations::kHolderName);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform->GetChild(0)->gameObject->name, "Bee");
    ASSERT_TRUE(TestDriver::TapObject("ColourButton"));
    auto* controller = GameObject::Find("SlimeController")->GetComponent<SlimeController>();
    EXPECT_NE(controller->m_color, Color(1, 1, 1, 0));
    EXPECT_EQ(Deepest(), 0.f);  // taps on the buttons never reach the slime
}

}  // namespace
