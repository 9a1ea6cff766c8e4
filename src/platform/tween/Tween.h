#pragma once
// Keyed tweens: move, scale, rotate, punch, shake or interpolate a value over a time (or at a
// speed) with an easing curve and a loop type, described by a key-value table (see TweenArgs.h).
//
// Keys: "x", "y", "z" (the axes to drive; others keep their value, or 0 / 1 for the "by" kinds),
// "position" / "scale" / "rotation" / "amount" (all three axes at once), "time" (seconds, default 1)
// or "speed" (units or degrees per second), "delay" (seconds), "easetype" (default easeOutExpo),
// "looptype" (none, loop, pingPong), "islocal" (move and rotate in the parent's space; world space
// by default), "from" / "to" (ValueTo), "onstart", "onupdate" (gets the current value),
// "oncomplete", each with "...params" and "...target".
//
// A tween reads its start values when it starts, after its delay, and starting one stops any
// running tween of the same kind on the same object, so the newest request wins. Tweens run on the
// game clock in the engine's tween phase: one made during a frame takes its first step in that
// frame, so a one-second tween ends in its 60th frame. A tween whose object is destroyed or
// deactivated stops silently. Looping tweens never complete; stop them with Stop. Every callback runs
// inside the engine's fault guard.

#include "platform/tween/TweenArgs.h"

class GameObject;

enum class TweenKind {
    MoveTo,
    MoveBy,
    ScaleTo,
    ScaleBy,
    RotateTo,
    RotateBy,
    PunchScale,
    PunchPosition,
    PunchRotation,
    ShakePosition,
    ShakeRotation,
    ValueTo,
};

class Tween {
  public:
    using Id = long long;

    // Each returns the new tween's id. A null object throws NullReferenceError (a missing scene
    // reference aborts the calling callback); an inactive one gets no tween (id 0).
    static Id MoveTo(GameObject* object, const TweenArgs& args);
    static Id MoveBy(GameObject* object, const TweenArgs& args);
    static Id ScaleTo(GameObject* object, const TweenArgs& args);
    static Id ScaleBy(GameObject* object, const TweenArgs& args);
    static Id RotateTo(GameObject* object, const TweenArgs& args);
    static Id RotateBy(GameObject* object, const TweenArgs& args);
    static Id PunchScale(GameObject* object, const TweenArgs& args);
    static Id PunchPosition(GameObject* object, const TweenArgs& args);
    static Id PunchRotation(GameObject* object, const TweenArgs& args);
    static Id ShakePosition(GameObject* object, const TweenArgs& args);
    static Id ShakeRotation(GameObject* object, const TweenArgs& args);
    // Drives no transform: "from" -> "to" (numbers or vectors) handed to "onupdate" every frame.
    static Id ValueTo(GameObject* object, const TweenArgs& args);
    static Id Start(TweenKind kind, GameObject* object, const TweenArgs& args);

    // Stops tweens where they stand, without their completion callbacks.
    static void Stop(GameObject* object);
    static void Stop(GameObject* object, TweenKind kind);
    static void Stop(Id id);
    static void StopAll();
    // Running (or waiting out their delay) tweens on an object.
    static int Count(GameObject* object);
    static int Count(GameObject* object, TweenKind kind);
    static bool IsRunning(Id id);
};
