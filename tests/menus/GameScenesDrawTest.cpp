// Every scene draws each of its world renderers once a frame: a second camera (or a camera-mode
// canvas) that also sees a renderer's layer draws it again, framed its own way, and doubles its cost.

#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "support/GameFixture.h"

namespace {

// Names of the renderers drawn more than once in this frame's pass, with how often.
std::map<std::string, int> DrawnTwice() {
    std::map<const Renderer*, int> times;
    for (const Renderer* r : RenderSystem::DrawnThisFrame()) ++times[r];
    std::map<std::string, int> twice;
    for (auto [r, n] : times)
        if (n > 1) twice[r->gameObject->name] = n;
    return twice;
}

}  // namespace

class GameScenesDrawTest : public GameFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        backend = SdlRenderBackend::CreateOffscreen(750, 1334);
        ASSERT_NE(backend, nullptr);
        Graphics::SetBackend(backend.get());
    }
    void TearDown() override {
        GameFixture::TearDown();
        Graphics::SetBackend(nullptr);
        backend.reset();
    }
    // Draws `frames` frames of the scene, noting every renderer drawn twice in any one of them.
    std::map<std::string, int> RepeatsOver(const std::string& scene, int frames) {
        RenderSystem::Install();
        std::map<std::string, int> repeats;
        // Runs after the draw pass and before destroyed objects go, so every name is still there.
        Engine::AddHook(FramePhase::Present, [&] { repeats.merge(DrawnTwice()); });
        Enter(scene);
        TestDriver::RunFrames(frames);
        return repeats;
    }
    std::unique_ptr<SdlRenderBackend> backend;
};

TEST_P(GameScenesDrawTest, EveryRendererIsDrawnOncePerFrame) {
    std::string names;
    for (auto& [name, times] : RepeatsOver(GetParam(), 30))
        names += name + " x" + std::to_string(times) + " ";
    EXPECT_EQ(names, "") << "drawn more than once in one frame";
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameScenesDrawTest,
                         ::testing::Values("Splash", "MainMenu", "ModeSelection", "ClassicMode",
                                           "QuestMainMenu", "QuestMode", "MySlimeMode", "SlimePainter",
                                           "GuessSlime", "SlimeImageMode"));
