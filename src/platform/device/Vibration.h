#pragma once
// The phone's vibration, on the desktop: each call is one short pulse, a gamepad rumble when a pad
// is connected, otherwise a small, quick nudge of the whole picture. Every pulse is counted so tests
// can check how often the game vibrated.

#include "platform/core/Math.h"

class Vibration {
  public:
    static void Vibrate();
    static long long PulseCount();
    static void ResetCount();
    // The picture's offset in pixels for the frame being drawn; the draw pass calls this once a frame.
    static Vector2 NextNudgeOffset();
    // Closes the gamepad (shutdown).
    static void Shutdown();
};
