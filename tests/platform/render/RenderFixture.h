#pragma once
// A clean engine drawing into a small offscreen software target, with helpers to make pictures and
// to read the drawn frame back.

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "support/EngineFixture.h"

inline std::shared_ptr<Texture> Solid(Color c, int w = 8, int h = 8) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
    return t;
}
// Top half `top`, bottom half `bottom` (rows counted from the top of the picture).
inline std::shared_ptr<Texture> TopBottom(Color top, Color bottom, int side = 16) {
    auto t = std::make_shared<Texture>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) t->SetPixel(x, y, y < side / 2 ? top : bottom);
    return t;
}

class RenderFixture : public EngineFixture {
  protected:
    static constexpr int kWidth = 200, kHeight = 400;

    void SetUp() override {
        EngineFixture::SetUp();
        backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
        ASSERT_NE(backend, nullptr);
        Graphics::SetBackend(backend.get());
        RenderSystem::Install();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Resources::Clear();
        Graphics::SetBackend(nullptr);
        backend.reset();
    }

    // An orthographic main camera at z = -10 showing 2 * size world units of height.
    Camera* AddCamera(float size = 4.f, Color background = {0, 0, 0, 1}) {
        GameObject* o = GameObject::Create("Main Camera");
        o->tag = "MainCamera";
        o->transform->localPosition = {0, 0, -10};
        Camera* c = o->AddComponent<Camera>();
        c->orthographicSize = size;
        c->backgroundColor = background;
        return c;
    }

    // Runs one frame and returns what it drew.
    std::shared_ptr<Texture> DrawOneFrame() {
        std::shared_ptr<Texture> frame;
        RenderSystem::RequestCapture([&](std::shared_ptr<Texture> t) { frame = std::move(t); });
        Engine::Frame();
        return frame;
    }

    // Pixel at (x, y) counted from the top-left.
    static Color At(const std::shared_ptr<Texture>& frame, int x, int y) { return frame->GetPixel(x, y); }

    std::unique_ptr<SdlRenderBackend> backend;
};

// Colours equal within about two steps of 255 per channel.
#define EXPECT_COLOR_NEAR(actual, expected)        \
    do {                                           \
        Color a_ = (actual), e_ = (expected);      \
        EXPECT_NEAR(a_.r, e_.r, 0.02f) << "red";   \
        EXPECT_NEAR(a_.g, e_.g, 0.02f) << "green"; \
        EXPECT_NEAR(a_.b, e_.b, 0.02f) << "blue";  \
    } while (0)
