#pragma once
// A float that stays within 0..1 whatever is written to it (an image's fill amount): reads and
// writes look like a plain float.

#include "platform/core/Math.h"

class Clamped01 {
  public:
    constexpr Clamped01(float v = 1.f) : v_(Clamp(v)) {}
    Clamped01& operator=(float v) {
        v_ = Clamp(v);
        return *this;
    }
    Clamped01& operator+=(float d) { return *this = v_ + d; }
    Clamped01& operator-=(float d) { return *this = v_ - d; }
    constexpr operator float() const { return v_; }

  private:
    // NaN becomes 0: a broken rate must not leave a bar in an undefined state.
    static constexpr float Clamp(float v) { return v >= 1.f ? 1.f : (v > 0.f ? v : 0.f); }
    float v_;
};
