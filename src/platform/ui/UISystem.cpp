/*
 * Keeps the list of canvases and runs layout, drawing and hit testing over their object trees.
 * Registering a canvas makes sure one overlay exists in the render system, whose callback is
 * DrawAll; the last canvas to leave removes it. DrawAll lays everything out before it draws.
 * Drawing and raycasting share the canvas order and visit parents before children, so reversing
 * the hits puts the topmost first.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace {
struct Registry {
    std::vector<Canvas*> canvases;
    int overlay = 0;  // our entry in the render system's overlays (0: none)
};

Registry& R() {
    static Registry r;
    return r;
}

// The object's own flag is enough: the walks start at an active root canvas and stop at a hidden
// object, so hidden parents are already ruled out.
bool Visible(const GameObject* o) {
    return o->activeSelf() && !o->IsDestroyed();
}

void LayoutTree(Transform* t, bool isRoot) {
    GameObject* o = t->gameObject;
    if (!Visible(o)) return;
    // The root is skipped because Canvas::PlaceRoot has already placed it.
    if (!isRoot)
        if (RectTransform* rt = o->GetComponent<RectTransform>()) rt->SyncTransform();
    // Groups run before the recursion, so rectangles they give to children are in place when those
    // children sync.
    for (LayoutGroup* g : o->GetComponents<LayoutGroup>())
        if (g->enabled()) Engine::Guard(g, "layout", [&] { g->ApplyLayout(); });
    for (Transform* c : t->children()) LayoutTree(c, false);
}

bool HasMask(const GameObject* o) {
    const RectMask2D* m = o->GetComponent<RectMask2D>();
    return m && m->enabled();
}

void DrawTree(Transform* t, const UIDrawContext& ctx) {
    GameObject* o = t->gameObject;
    if (!Visible(o)) return;
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->enabled() && g->rectTransform()) Engine::Guard(g, "Draw", [&] { g->Draw(ctx); });
    bool clip = false;
    if (HasMask(o))
        if (RectTransform* rt = o->GetComponent<RectTransform>()) {
            // Pushed after the object's own graphics, so the mask cuts only its children. The flag
            // keeps push and pop paired even if the mask changes while the children draw.
            Graphics::PushClip(ctx.PixelBounds(t->localToWorldMatrix(), rt->rect()));
            clip = true;
        }
    for (Transform* c : t->children()) DrawTree(c, ctx);
    if (clip) Graphics::PopClip();
}

// True when the point of the canvas plane lies inside the element's rectangle.
bool InsideRect(const Transform* t, const RectTransform* rt, Vector3 world) {
    Vector3 local = t->InverseTransformPoint(world);
    Rect r = rt->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RaycastTree(Transform* t, Canvas* canvas, Vector3 world, std::vector<UIHit>& hits) {
    GameObject* o = t->gameObject;
    if (!Visible(o)) return;
    for (Graphic* g : o->GetComponents<Graphic>()) {
        if (!g->enabled() || !g->raycastTarget) continue;
        if (g->HitsLocalPoint(Vector2(t->InverseTransformPoint(world)))) hits.push_back({g, canvas, o});
    }
    // Mirrors the clipping in DrawTree: the object's own graphics can be hit, but its children are
    // skipped when the point is outside the mask. A row scrolled out of the viewport thus takes no
    // taps.
    if (HasMask(o))
        if (RectTransform* rt = o->GetComponent<RectTransform>(); rt && !InsideRect(t, rt, world)) return;
    for (Transform* c : t->children()) RaycastTree(c, canvas, world, hits);
}

// The canvases draw after the world as one overlay, present while any canvas exists.
void EnsureOverlay() {
    Registry& r = R();
    if (!r.overlay) r.overlay = RenderSystem::AddOverlay(0, [] { UISystem::DrawAll(); });
}
}  // namespace

void UISystem::Register(Canvas* canvas) {
    auto& list = R().canvases;
    // A canvas listed twice would be drawn twice.
    if (std::find(list.begin(), list.end(), canvas) == list.end()) list.push_back(canvas);
    EnsureOverlay();
}

void UISystem::Unregister(Canvas* canvas) {
    Registry& r = R();
    r.canvases.erase(std::remove(r.canvases.begin(), r.canvases.end(), canvas), r.canvases.end());
    if (r.canvases.empty() && r.overlay) {
        RenderSystem::RemoveOverlay(r.overlay);
        r.overlay = 0;
    }
}

std::vector<Canvas*> UISystem::CanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    // Nested canvases are left out, as the walk from their root canvas reaches them.
    for (Canvas* c : R().canvases)
        if (c->isActiveAndEnabled() && !c->gameObject->IsDestroyed() && c->isRootCanvas()) out.push_back(c);
    // A camera canvas with sortingOrder 10 still comes before an overlay canvas with 0. The sort
    // is stable, so canvases that tie keep their registration order.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        bool overlayA = !a->DrawingCamera(), overlayB = !b->DrawingCamera();
        if (overlayA != overlayB) return overlayB;  // camera-mode canvases first
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void UISystem::LayoutAll() {
    for (Canvas* c : CanvasesInDrawOrder()) {
        c->PlaceRoot();
        LayoutTree(c->transform, true);
    }
}

void UISystem::DrawAll() {
    LayoutAll();
    for (Canvas* c : CanvasesInDrawOrder()) {
        UIDrawContext ctx(*c);
        DrawTree(c->transform, ctx);
        // Effects that live in the world but belong over this canvas (particles on their own layer).
        if (Camera* cam = c->DrawingCamera(); cam && c->worldLayers != 0)
            RenderSystem::DrawWorld(*cam, c->worldLayers);
    }
}

std::vector<UIHit> UISystem::RaycastAll(Vector2 screen) {
    std::vector<UIHit> all;
    for (Canvas* c : CanvasesInDrawOrder()) {
        Vector3 world;
        if (!c->ScreenToWorld(screen, world)) continue;
        RaycastTree(c->transform, c, world, all);
    }
    std::reverse(all.begin(), all.end());  // last drawn is on top
    return all;
}
