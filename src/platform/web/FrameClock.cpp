#include "platform/web/FrameClock.h"

#include <cmath>

int FrameClock::TicksFor(double nowMs) {
    if (!started_) {
        started_ = true;
        lastMs_ = nowMs;
        return 1;  // the first frame draws at once
    }
    double elapsed = nowMs - lastMs_;
    lastMs_ = nowMs;
    if (elapsed < 0) elapsed = 0;  // a clock that stepped back never takes ticks away
    owedMs_ += elapsed;
    int ticks = static_cast<int>(std::floor((owedMs_ + kSlackMs) / kTickMs));
    if (ticks > kMaxTicks) {
        owedMs_ = 0;  // what lies beyond the cap is dropped, not owed
        return kMaxTicks;
    }
    owedMs_ -= ticks * kTickMs;
    return ticks;
}
