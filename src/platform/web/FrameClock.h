#pragma once
// Turns the browser's animation frames into game ticks. The game clock runs at 60 ticks a second
// of real time: a 90 or 120 Hz screen gets a tick only on the frames where one is due, and a slow
// frame runs the ticks it missed (up to a cap, so a tab that was away does not fast-forward).

class FrameClock {
  public:
    static constexpr double kTickMs = 1000.0 / 60.0;
    // A frame this close to a whole tick counts as one: screens deliver 16.5 and 16.8 ms frames
    // around 60 Hz, and each of them should draw one tick, not zero and then two.
    static constexpr double kSlackMs = 2.0;
    static constexpr int kMaxTicks = 4;

    // The ticks to run for a frame that began `nowMs` (a monotonic clock in milliseconds).
    int TicksFor(double nowMs);

  private:
    bool started_ = false;
    double lastMs_ = 0;
    double owedMs_ = 0;
};
