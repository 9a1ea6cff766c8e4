#pragma once
// Where a tween stands on its curve after some time. One cycle lasts `duration` seconds; `loop`
// starts every cycle again from the beginning, `pingPong` runs every second cycle backwards, so the
// value swings to the end and back without a jump.

#include <string>

enum class LoopType { none, loop, pingPong };

namespace TweenTiming {

// Slack for comparing accumulated frame times with a duration (sixty 1/60 s steps are not exactly 1).
inline constexpr double kEpsilon = 1e-6;

// Time fraction 0..1 on the curve after `elapsed` seconds of running (the delay not counted).
float CycleFraction(double elapsed, double duration, LoopType loop);
// Finds a loop type by name, ignoring case ("none", "loop", "pingPong"). False for an unknown name.
bool ParseLoopType(const std::string& name, LoopType& out);

}  // namespace TweenTiming
