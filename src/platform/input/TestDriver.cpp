/*
 * Performs gestures by writing them to the shared input script and then running engine frames
 * until the script is used up, so a call returns only after the gesture has been played. Objects
 * are tapped by first working out their screen point, through their canvas or the main camera.
 */
#include "platform/input/TestDriver.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

void TestDriver::RunFrames(int frames) {
    Engine::RunFrames(frames);
}

// Frames run while the last scripted frame is still to come; an empty script reports -1 and runs
// none.
void TestDriver::RunScript() {
    while (InputSystem::Script().lastFrame() >= Time::frameCount) Engine::Frame();
}

void TestDriver::Tap(Vector2 screen, int finger) {
    InputScript& s = InputSystem::Script();
    s.Press(finger, screen);
    s.Release(finger);
    RunScript();
}

void TestDriver::Drag(Vector2 from, Vector2 to, int frames, int finger) {
    InputScript& s = InputSystem::Script();
    s.Press(finger, from);
    s.MoveAlong(finger, {from, to}, frames);
    s.Release(finger);
    RunScript();
}

bool TestDriver::ScreenPositionOf(const GameObject* o, Vector2& screen) {
    if (!o) return false;
    // Layout runs first so that the rectangle read below is up to date.
    UISystem::LayoutAll();
    if (const RectTransform* rt = o->GetComponent<RectTransform>())
        if (Canvas* canvas = Canvas::RootOf(o)) {
            Rect r = rt->rect();
            screen = canvas->WorldToScreen(o->transform->TransformPoint(Vector3(r.center())));
            return true;
        }
    // Also reached by an object with a RectTransform but no root canvas.
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Collider2D* c = o->GetComponent<Collider2D>();
    Vector3 world = c ? c->WorldCenter() : o->transform->position();
    Vector3 p = cam->WorldToScreenPoint(world);
    screen = {p.x, p.y};
    return true;
}

bool TestDriver::TapObject(const std::string& name) {
    Vector2 p;
    GameObject* o = GameObject::Find(name);
    if (!ScreenPositionOf(o, p)) {
        Log::Warn("TapObject: no object '", name, "' on screen");
        return false;
    }
    Tap(p);
    return true;
}
