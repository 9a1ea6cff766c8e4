#pragma once
// The transform values a tween can drive, and how a tween turns its time fraction into a value.
// Rotations are driven as Euler angles (degrees) that the tween keeps itself, so a turn of 720
// degrees really turns twice instead of being folded back by the quaternion.

#include <cstdint>
#include <random>

#include "platform/core/Math.h"
#include "platform/tween/Easing.h"

class Transform;

enum class TweenProperty { Position, LocalPosition, Scale, Rotation, LocalRotation, None };

// How the value moves between its start and its target.
enum class TweenMotion {
    Ease,   // start -> end along the easing curve
    Punch,  // start + amount x a decaying swing, back to start at the end
    Shake,  // start + a random offset within amount x (1 - t), back to start at the end
};

namespace TweenValues {

Vector3 Read(const Transform& t, TweenProperty p);
void Write(Transform& t, TweenProperty p, Vector3 v);
bool IsRotation(TweenProperty p);
// The rotation target that takes the short way round from `from` (each axis within 180 degrees).
Vector3 ShortestRotationTarget(Vector3 from, Vector3 to);

// The value at time fraction `t`. `target` is the end value for Ease and the amount for Punch/Shake.
Vector3 Evaluate(TweenMotion motion, EaseType ease, Vector3 start, Vector3 target, float t,
                 std::mt19937& rng);
float Evaluate(EaseType ease, float start, float end, float t);

}  // namespace TweenValues
