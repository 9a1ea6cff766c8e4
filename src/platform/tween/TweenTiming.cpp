/*
 * Turns running time into a position on the curve, and loop names into loop types.
 */
#include "platform/tween/TweenTiming.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace TweenTiming {

float CycleFraction(double elapsed, double duration, LoopType loop) {
    // A tween without duration counts as finished, whatever its loop type, and the division below
    // is avoided.
    if (duration <= 0) return 1.f;
    elapsed = std::max(elapsed, 0.0);
    if (loop == LoopType::none) return static_cast<float>(std::min(elapsed / duration, 1.0));
    double cycles = elapsed / duration;
    // Snap a cycle count within the slack onto the boundary so frame steps land exactly.
    if (std::fabs(cycles - std::round(cycles)) < kEpsilon) cycles = std::round(cycles);
    double whole = std::floor(cycles);
    double part = cycles - whole;
    // A completed cycle reads 0 here, not 1, because the next one has begun.
    if (loop == LoopType::loop) return static_cast<float>(part);
    // Odd cycles run backwards: 2.5 seconds at duration 2 is 1.25 cycles, giving 0.75.
    bool backwards = static_cast<long long>(whole) % 2 == 1;
    return static_cast<float>(backwards ? 1 - part : part);
}

// Leaves out untouched when the name is unknown.
bool ParseLoopType(const std::string& name, LoopType& out) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "none")
        out = LoopType::none;
    else if (lower == "loop")
        out = LoopType::loop;
    else if (lower == "pingpong")
        out = LoopType::pingPong;
    else
        return false;
    return true;
}

}  // namespace TweenTiming
