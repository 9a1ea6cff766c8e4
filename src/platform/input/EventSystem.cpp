/*
 * Keeps one pointer state for the process and advances it with each Process call. A call lays out
 * the UI, finds what lies under the pointer, sends hover changes, then handles press or hold, and
 * release last. The hit test comes first because hover, press and click are all judged against its
 * result. Press, hover and drag targets are remembered between calls, so a release can reach the
 * object that was pressed. CurrentHit and PressTarget read that state, while
 * IsPointerOverGameObject makes a fresh UI test.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PointerEventData.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"

namespace {
struct State {
    std::vector<Ref<GameObject>> hoveredUI;  // hit object up to its canvas
    Ref<GameObject> uiPress;                 // the control the press went to
    Ref<GameObject> dragTarget;              // scroll view above the pressed element
    bool pressOnUI = false;
    // The press began off the UI (on a collider or on nothing): until release the UI is transparent
    // to it, so a finger pushing the slime keeps pushing it across the buttons in front.
    bool pressInWorld = false;
    bool pressEnded = false;  // released last frame: the world press ends as this frame begins
    bool dragging = false;
    // Set by a UI press and cleared once a drag begins, so scrolling a list does not click the
    // button under the finger.
    bool eligibleForClick = false;
    Ref<GameObject> hoveredCollider;
    Ref<GameObject> colliderPress;
    Vector2 pressPosition, lastPosition;
    Ref<GameObject> currentHit;
};

State& S() {
    static State s;
    return s;
}

// Calls `fn` on each enabled component of `o`, each call guarded on its own.
template <class F>
void ForEachComponent(GameObject* o, const char* what, F fn) {
    if (!o || o->IsDestroyed()) return;
    // A callback may add or remove components, so the list is copied first and each entry is
    // looked up again just before its call.
    std::vector<Ref<Component>> comps;
    for (auto& c : o->components()) comps.push_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) Engine::Guard(c, what, [&] { fn(c); });
}

bool HasControl(const GameObject* o) {
    for (auto& c : o->components())
        if (c->enabled() && c->HandlesPointer()) return true;
    return false;
}

// The search starts at the object itself, so a hit on a button's label climbs to the button, while
// a hit on the button stays there.
GameObject* ControlAbove(GameObject* o) {
    for (Transform* t = o ? o->transform : nullptr; t; t = t->parent())
        if (HasControl(t->gameObject)) return t->gameObject;
    return nullptr;
}

GameObject* ScrollViewAbove(GameObject* o) {
    for (Transform* t = o ? o->transform : nullptr; t; t = t->parent())
        if (ScrollRect* s = t->gameObject->GetComponent<ScrollRect>(); s && s->enabled())
            return t->gameObject;
    return nullptr;
}

// Lists the hit object first and stops at the nearest Canvas, which is included; with no Canvas
// above, the list runs to the root.
std::vector<GameObject*> ChainUpToCanvas(GameObject* hit) {
    std::vector<GameObject*> chain;
    for (Transform* t = hit ? hit->transform : nullptr; t; t = t->parent()) {
        chain.push_back(t->gameObject);
        if (t->gameObject->GetComponent<Canvas>()) break;
    }
    return chain;
}

PointerEventData MakeData(Vector2 position) {
    State& s = S();
    PointerEventData d;
    d.pointerId = InputSystem::Model().primaryFinger();
    d.position = position;
    d.pressPosition = s.pressPosition;
    // Zero in the frame of a press, because Process has just set lastPosition to the same point.
    d.delta = position - s.lastPosition;
    d.dragging = s.dragging;
    d.pointerPress = s.uiPress.get();
    return d;
}

// Compares the old and new chains, so objects in both hear nothing: moving between two buttons on
// one panel sends an exit and an enter to the buttons and none to the panel. Exits run from the
// inside out, enters from the canvas inwards.
void UpdateUIHover(GameObject* hit, const PointerEventData& d) {
    State& s = S();
    std::vector<GameObject*> now = ChainUpToCanvas(hit);
    auto contains = [](auto& list, GameObject* o) {
        for (auto& x : list)
            if (x == o) return true;
        return false;
    };
    auto before = s.hoveredUI;
    for (auto& r : before)
        if (GameObject* o = r.get(); o && !contains(now, o))
            ForEachComponent(o, "OnPointerExit", [&](Component* c) { c->OnPointerExit(d); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!contains(before, *it))
            ForEachComponent(*it, "OnPointerEnter", [&](Component* c) { c->OnPointerEnter(d); });
    s.hoveredUI.assign(now.begin(), now.end());
}

void UpdateColliderHover(GameObject* hit) {
    State& s = S();
    GameObject* before = s.hoveredCollider.get();
    if (before != hit) {
        ForEachComponent(before, "OnMouseExit", [](Component* c) { c->OnMouseExit(); });
        // Stored between the two calls, so the enter callbacks already run with the new object on
        // record.
        s.hoveredCollider = hit;
        ForEachComponent(hit, "OnMouseEnter", [](Component* c) { c->OnMouseEnter(); });
    }
    ForEachComponent(hit, "OnMouseOver", [](Component* c) { c->OnMouseOver(); });
}

void PressUI(GameObject* hit, const PointerEventData& base) {
    State& s = S();
    // Set even when no control is found above the hit: a press on a plain picture still belongs to
    // the UI.
    s.pressOnUI = true;
    s.uiPress = ControlAbove(hit);
    s.dragTarget = ScrollViewAbove(hit);
    s.eligibleForClick = true;
    s.dragging = false;
    PointerEventData d = base;
    // The base data was built before uiPress was set, so the new press target is filled in here.
    d.pointerPress = s.uiPress.get();
    ForEachComponent(s.uiPress.get(), "OnPointerDown", [&](Component* c) { c->OnPointerDown(d); });
}

void DragUI(const PointerEventData& d) {
    State& s = S();
    GameObject* target = s.dragTarget.get();
    if (!target) return;
    // Measured from the press point, not the last frame: with the default threshold of 10, a move
    // of (6, 8) has length 10 and starts the drag.
    if (!s.dragging && (d.position - s.pressPosition).magnitude() >= EventSystem::pixelDragThreshold) {
        s.dragging = true;
        s.eligibleForClick = false;
        PointerEventData b = d;
        b.dragging = true;
        ForEachComponent(target, "OnBeginDrag", [&](Component* c) { c->OnBeginDrag(b); });
        // The first drag call follows in the same frame, so the movement that crossed the
        // threshold is not lost.
        ForEachComponent(target, "OnDrag", [&](Component* c) { c->OnDrag(b); });
        return;
    }
    if (s.dragging && d.delta != Vector2{})
        ForEachComponent(target, "OnDrag", [&](Component* c) { c->OnDrag(d); });
}

void ReleaseUI(GameObject* hit, const PointerEventData& d, bool canceled) {
    State& s = S();
    GameObject* press = s.uiPress.get();
    ForEachComponent(press, "OnPointerUp", [&](Component* c) { c->OnPointerUp(d); });
    // Compares controls rather than hit objects, so pressing a button's label and releasing on its
    // background still clicks.
    if (press && !canceled && s.eligibleForClick && ControlAbove(hit) == press)
        ForEachComponent(press, "OnPointerClick", [&](Component* c) { c->OnPointerClick(d); });
    if (s.dragging) {
        PointerEventData e = d;
        e.dragging = false;
        ForEachComponent(s.dragTarget.get(), "OnEndDrag", [&](Component* c) { c->OnEndDrag(e); });
    }
    // Cleared after the callbacks, so PressTarget still names the control while they run.
    s.uiPress = nullptr;
    s.dragTarget = nullptr;
    s.dragging = false;
    s.eligibleForClick = false;
    s.pressOnUI = false;
}

void ReleaseCollider(GameObject* hoveredCollider, bool canceled) {
    State& s = S();
    GameObject* press = s.colliderPress.get();
    ForEachComponent(press, "OnMouseUp", [](Component* c) { c->OnMouseUp(); });
    // OnMouseUp has gone out wherever the pointer is; this second call needs a release over the
    // same object and no cancel.
    if (press && !canceled && hoveredCollider == press)
        ForEachComponent(press, "OnMouseUpAsButton", [](Component* c) { c->OnMouseUpAsButton(); });
    s.colliderPress = nullptr;
}

GameObject* ColliderHit(Vector2 screen) {
    // Leaving early also keeps scenes without colliders from logging the missing camera.
    if (Collider2D::All().empty()) return nullptr;
    Camera* cam = Camera::main();
    if (!cam) {
        Log::WarnOnce("events:nocamera", "no main camera: colliders cannot be hit");
        return nullptr;
    }
    Collider2D* c = Physics2D::HitFromCamera(*cam, screen);
    return c ? c->gameObject : nullptr;
}

void LeaveEverything(const PointerEventData& d) {
    State& s = S();
    UpdateUIHover(nullptr, d);
    ForEachComponent(s.hoveredCollider.get(), "OnMouseExit", [](Component* c) { c->OnMouseExit(); });
    s.hoveredCollider = nullptr;
}
}  // namespace

void EventSystem::Process() {
    State& s = S();
    // Layout comes before the hit test, so the test sees this frame's positions.
    UISystem::LayoutAll();
    const TouchModel& m = InputSystem::Model();
    bool present = InputSystem::PointerPresent();
    Vector2 pos = InputSystem::PointerPosition();
    if (m.pointerDown()) s.pressPosition = s.lastPosition = pos;
    PointerEventData d = MakeData(pos);

    // The release frame still belongs to the press, so the finger lifting over a button is not over it.
    if (m.pointerDown() || s.pressEnded) s.pressInWorld = s.pressEnded = false;
    GameObject* uiHit = nullptr;
    GameObject* colliderHit = nullptr;
    if (present) {
        auto hits = s.pressInWorld ? std::vector<UIHit>{} : UISystem::RaycastAll(pos);
        if (!hits.empty())
            uiHit = hits.front().gameObject;
        else
            colliderHit = ColliderHit(pos);
    }
    // Decided after the hit test: the press frame itself is tested against the UI, and the later
    // frames of a world press skip that test.
    if (m.pointerDown()) s.pressInWorld = present && !uiHit;
    s.currentHit = uiHit ? uiHit : colliderHit;

    UpdateUIHover(uiHit, d);
    // Also runs when nothing is hit but a collider was hovered, so that collider gets its exit.
    if (colliderHit || s.hoveredCollider) UpdateColliderHover(colliderHit);

    if (m.pointerDown()) {
        if (uiHit)
            PressUI(uiHit, d);
        else if (colliderHit) {
            s.colliderPress = colliderHit;
            ForEachComponent(colliderHit, "OnMouseDown", [](Component* c) { c->OnMouseDown(); });
        }
    } else if (m.pointerHeld()) {
        if (s.pressOnUI) DragUI(d);
        ForEachComponent(s.colliderPress.get(), "OnMouseDrag", [](Component* c) { c->OnMouseDrag(); });
    }
    // Not part of the chain above, so a tap that begins and ends within one frame gets both its
    // press and its release.
    if (m.pointerUp()) {
        // The data is built again because the press or drag step may have changed the press target
        // or the dragging flag since d was made.
        if (s.pressOnUI) ReleaseUI(uiHit, MakeData(pos), m.pointerCanceled());
        if (s.colliderPress) ReleaseCollider(colliderHit, m.pointerCanceled());
        if (!InputSystem::PointerHovers()) LeaveEverything(d);
        s.pressEnded = true;
    }
    // Updated last, since each MakeData call above takes its delta from the previous position.
    s.lastPosition = pos;
}

// Forgets hover, press and drag without sending exit or release callbacks.
void EventSystem::Reset() {
    S() = State{};
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    // A press that began off the UI belongs to the world: no control it crosses claims it.
    const State& s = S();
    // Applies to the primary pointer; another finger is still tested against the UI by its own
    // position.
    if (s.pressInWorld && (fingerId < 0 || fingerId == InputSystem::Model().primaryFinger())) return false;
    Vector2 pos;
    if (fingerId < 0) {
        if (!InputSystem::PointerPresent()) return false;
        pos = InputSystem::PointerPosition();
    } else {
        const Touch* t = InputSystem::Model().Find(fingerId);
        if (!t) return false;
        pos = t->position;
    }
    return UISystem::IsOverUI(pos);
}

GameObject* EventSystem::CurrentHit() {
    return S().currentHit.get();
}

GameObject* EventSystem::PressTarget() {
    State& s = S();
    return s.uiPress ? s.uiPress.get() : s.colliderPress.get();
}
