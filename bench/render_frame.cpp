// Frame time of the draw pass, headless (software renderer into a 750 x 1334 target): a 55 x 95
// textured, vertex-coloured mesh (the full-screen slime), 100 sprites and 20 texts.
//   BM_RenderFrame/rasterised: every frame drawn to pixels (what a screenshot or capture costs)
//   BM_RenderFrame/deferred:   headless frames nobody reads (the queue is kept, pixels are not made)
// Run: build/bench/render_frame

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace {
std::shared_ptr<Texture> Pattern(int side, float hue) {
    auto t = std::make_shared<Texture>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            t->SetPixel(x, y,
                        {0.7f + 0.3f * std::sin(x * 0.1f + hue), 0.8f, 0.9f + 0.1f * std::cos(y * 0.1f), 1});
    return t;
}

// Returns the id of the text overlay.
int BuildScene(int columns, int rows, int sprites, int texts) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->orthographicSize = 6.67f;

    GameObject* slime = GameObject::Create("Slime");
    auto& mesh = *slime->AddComponent<MeshFilter>()->mesh;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            float u = c / float(columns - 1), v = r / float(rows - 1);
            mesh.vertices.push_back({(u - 0.5f) * 7.5f, (v - 0.5f) * 13.3f, 0});
            mesh.uv.push_back({u, v});
            mesh.colors.push_back({1.f, 0.8f + 0.2f * u, 0.9f, 1.f});
        }
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            int i = r * columns + c;
            mesh.triangles.insert(mesh.triangles.end(),
                                  {i, i + columns, i + 1, i + 1, i + columns, i + columns + 1});
        }
    auto* renderer = slime->AddComponent<MeshRenderer>();
    auto tex = Resources::LoadTexture("Classic3");
    renderer->material->mainTexture = tex ? tex : Pattern(512, 0);

    auto sprite = Resources::LoadSprite("Strawberry");
    if (!sprite) sprite = Sprite::Create(Pattern(128, 1), "Dot");
    for (int i = 0; i < sprites; ++i) {
        GameObject* o = GameObject::Create("Sprite");
        o->transform->localPosition = {-3.f + (i % 10) * 0.66f, -5.f + (i / 10) * 1.1f, -1};
        o->transform->localScale = {0.3f, 0.3f, 1};
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = sprite;
        s->sortingOrder = 1;
    }
    return RenderSystem::AddOverlay(0, [texts] {
        TextStyle style;
        style.size = 36;
        style.color = {0.4f, 0.2f, 0.5f, 1};
        for (int i = 0; i < texts; ++i)
            TextRenderer::Draw("Coins " + std::to_string(1000 + i), {20.f, 20.f + i * 60.f, 700, 60}, style);
    });
}
}  // namespace

static void BM_RenderFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto backend = SdlRenderBackend::CreateOffscreen(750, 1334);
    if (!backend) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    backend->SetDeferred(state.range(0) == 0);
    Graphics::SetBackend(backend.get());
    RenderSystem::Install();
    int overlay = BuildScene(55, 95, 100, 20);
    auto* mesh = FindObjectOfType<MeshFilter>();
    Engine::Frame();  // first frame uploads the textures and bakes the glyph atlas
    for (auto _ : state) {
        // The slime moves every frame, as it does in play.
        for (auto& v : mesh->mesh->vertices) v.x += 0.0001f;
        mesh->mesh->MarkChanged();
        Engine::Frame();
    }
    state.counters["draw_calls"] = Graphics::FrameStats().drawCalls;
    state.counters["triangles"] = Graphics::FrameStats().triangles;
    RenderSystem::RemoveOverlay(overlay);
    Engine::Shutdown();
    Resources::Clear();
    Graphics::SetBackend(nullptr);
}
BENCHMARK(BM_RenderFrame)->ArgName("rasterised")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
