#pragma once
// Plays gestures headless, for scene tests and the autopilot: each helper scripts the fingers
// (InputSystem::Script) and runs engine frames until the gesture's last frame has run. Positions
// are screen pixels, origin bottom-left (ReferencePixels::ToScreen converts reference pixels).

#include <string>

#include "platform/core/Math.h"

class GameObject;

class TestDriver {
  public:
    // Press in one frame, release in the next.
    static void Tap(Vector2 screen, int finger = 0);
    // Press at `from`, move to `to` over `frames` frames, release in the frame after.
    static void Drag(Vector2 from, Vector2 to, int frames, int finger = 0);
    static void RunFrames(int frames);
    // Runs frames until every scripted event has been applied.
    static void RunScript();
    // Taps the centre of the active object with this name (a UI element or a collider); false,
    // without tapping, when there is no such object or it is not on screen.
    static bool TapObject(const std::string& name);
    // Where an object shows on screen: a UI element's rectangle centre, a collider's centre or the
    // object's position, through its canvas or the main camera.
    static bool ScreenPositionOf(const GameObject* object, Vector2& screen);
};
