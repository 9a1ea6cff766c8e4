/*
 * Runs the frame's drawing from engine hooks and keeps the overlays, pending captures and list of
 * drawn renderers in one shared state. DrawFrame clears, draws the world for every camera with a
 * non-empty mask, then the overlays, and flushes. Present later serves the captures and shows the
 * picture, so a capture requested while drawing gets that same frame. A third hook trims the
 * picture and sound caches once a scene is built.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Vibration.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsBackend.h"
#include "platform/render/PictureMemory.h"
#include "platform/render/Renderer.h"
#include "platform/render/Resources.h"

namespace {
struct Overlay {
    int id;
    int order;
    std::function<void()> draw;
};

struct State {
    Engine::HookId drawHook = -1, presentHook = -1, sceneHook = -1;
    int nextOverlayId = 1;
    std::vector<Overlay> overlays;  // kept sorted by order, stable
    struct Capture {
        std::function<void(std::shared_ptr<Texture>)> done;
        bool wholeWindow = false;
    };
    std::vector<Capture> captures;
    std::vector<const Renderer*> drawn;
};

State& S() {
    static State s;
    return s;
}

const Color kNoCameraBackground{0.1f, 0.1f, 0.12f, 1.f};

bool Visible(const Renderer* r, int layerMask) {
    if (!r->gameObject || r->gameObject->IsDestroyed() || !r->isActiveAndEnabled()) return false;
    int layer = r->gameObject->layer;
    // The range test comes before the shift, since shifting by a negative or too large count is
    // undefined. Layer 5 passes when the mask contains 32.
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}
}  // namespace

void RenderSystem::Install() {
    // Dropping earlier hooks first keeps a second call from drawing each frame twice.
    Uninstall();
    S().drawHook = Engine::AddHook(FramePhase::Draw, [] { DrawFrame(); });
    S().presentHook = Engine::AddHook(FramePhase::Present, [] { Present(); });
    // A new scene holds what it shows; the pictures and sounds only the last scene used go.
    S().sceneHook = Engine::AddHook(FramePhase::SceneBuilt, [] {
        // Releasing first lets textures freed here leave the registry, so the pixel pass only
        // visits those still held.
        Resources::ReleaseUnused();
        PictureMemory::ForgetPixelsNotDrawnSince(Time::frameCount - PictureMemory::kUnseenFrames);
    });
}

void RenderSystem::Uninstall() {
    Engine::RemoveHook(S().drawHook);
    Engine::RemoveHook(S().presentHook);
    Engine::RemoveHook(S().sceneHook);
    S().drawHook = S().presentHook = S().sceneHook = -1;
}

bool RenderSystem::Installed() {
    return S().drawHook >= 0;
}

int RenderSystem::AddOverlay(int order, std::function<void()> draw) {
    auto& list = S().overlays;
    int id = S().nextOverlayId++;
    // upper_bound lands after equal orders: adding 20 to 10, 20, 20 puts it last, adding 15 puts
    // it second.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const Overlay& e) { return o < e.order; });
    list.insert(at, {id, order, std::move(draw)});
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(S().overlays, [id](const Overlay& o) { return o.id == id; });
}

std::vector<Renderer*> RenderSystem::SortedRenderers(const Camera& camera, int layerMask) {
    struct Item {
        Renderer* r;
        float distance;
    };
    std::vector<Item> items;
    for (Renderer* r : Renderer::All())
        if (Visible(r, layerMask))
            items.push_back({r, camera.WorldToScreenPoint(r->transform->position()).z});
    // Distances were taken once above. The stable sort leaves ties in registry order, so equal
    // renderers do not swap places between frames.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.distance > b.distance;
    });
    std::vector<Renderer*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.r);
    return out;
}

void RenderSystem::DrawWorld(const Camera& camera, int layerMask) {
    // The sorted list is a copy, so a Render that creates renderers does not disturb this loop.
    for (Renderer* r : SortedRenderers(camera, layerMask)) {
        S().drawn.push_back(r);
        Engine::Guard(r, "Render", [&] { r->Render(camera); });
    }
}

const std::vector<const Renderer*>& RenderSystem::DrawnThisFrame() {
    return S().drawn;
}

void RenderSystem::DrawFrame() {
    Graphics::shakeOffset = Vibration::NextNudgeOffset();
    Camera* main = Camera::main();
    Graphics::BeginFrame(main ? main->backgroundColor : kNoCameraBackground);
    S().drawn.clear();
    for (Camera* c : Camera::allCameras())
        if (c->cullingMask != 0) DrawWorld(*c, c->cullingMask);
    // An overlay may add or remove overlays while drawing, so walk a copy.
    auto overlays = S().overlays;
    // Because of the copy, an overlay removed during the pass still draws this time and an added
    // one waits for the next frame.
    for (auto& o : overlays) Engine::Guard(nullptr, "overlay", o.draw);
    Graphics::Flush();
}

void RenderSystem::Present() {
    Graphics::Flush();
    // Moved out first, so a callback that requests another capture queues it for the next Present
    // instead of growing the vector being walked.
    auto captures = std::move(S().captures);
    S().captures.clear();
    GraphicsBackend* backend = Graphics::Backend();
    std::shared_ptr<Texture> area, window;
    for (auto& c : captures) {
        // Requests of the same kind share one read-back texture; without a backend the callback
        // gets null.
        std::shared_ptr<Texture>& frame = c.wholeWindow ? window : area;
        if (!frame && backend) frame = c.wholeWindow ? backend->ReadWindowPixels() : backend->ReadPixels();
        Engine::Guard(nullptr, "frame capture", [&] { c.done(frame); });
    }
    if (backend) backend->Present();
}

void RenderSystem::RequestCapture(std::function<void(std::shared_ptr<Texture>)> done, bool wholeWindow) {
    S().captures.push_back({std::move(done), wholeWindow});
}
