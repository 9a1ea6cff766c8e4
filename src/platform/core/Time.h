#pragma once
// The game clock. It runs at a fixed 60 frames per second whatever the screen does, so per-frame
// physics feels the same everywhere and a headless test advances it exactly.

class Time {
  public:
    static constexpr int kFramesPerSecond = 60;
    static inline float deltaTime = 1.f / kFramesPerSecond;
    static inline float unscaledDeltaTime = 1.f / kFramesPerSecond;
    static inline float fixedDeltaTime = 0.02f;
    // Game time at the start of the current frame, in seconds (exact multiples of 1/60).
    static inline float time = 0;
    static inline double timeAsDouble = 0;
    static inline float timeSinceLevelLoad = 0;
    // Frames completed before the current one: 0 during the first frame.
    static inline long long frameCount = 0;
};
