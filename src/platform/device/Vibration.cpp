#include "platform/device/Vibration.h"

#include <iterator>

#include "platform/core/Screen.h"
#include "platform/sdl/SdlSystem.h"

namespace {
struct State {
    long long pulses = 0;
    int nudgeFrame = -1;  // frame within the nudge, -1 when still
};

State& S() {
    static State s;
    return s;
}

// Offsets of one nudge in reference pixels (1334 high): a quick shake that dies out in 6 frames.
constexpr float kNudge[] = {3.f, -2.5f, 1.8f, -1.2f, 0.6f, 0.f};

}  // namespace

void Vibration::Vibrate() {
    State& s = S();
    ++s.pulses;
    if (SdlSystem::Rumble()) return;
    s.nudgeFrame = 0;
}

long long Vibration::PulseCount() {
    return S().pulses;
}

void Vibration::ResetCount() {
    S().pulses = 0;
    S().nudgeFrame = -1;
}

Vector2 Vibration::NextNudgeOffset() {
    State& s = S();
    if (s.nudgeFrame < 0) return {};
    float k = static_cast<float>(Screen::height) / 1334.f;
    float d = kNudge[s.nudgeFrame] * k;
    Vector2 offset{d, -0.5f * d};
    if (++s.nudgeFrame >= static_cast<int>(std::size(kNudge))) s.nudgeFrame = -1;
    return offset;
}

void Vibration::Shutdown() {
    SdlSystem::CloseRumble();
}
