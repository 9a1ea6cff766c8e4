/*
 * Connects tweens to transforms: Read fetches the current value of a property, Evaluate computes
 * the value for a time fraction, and Write stores it. Read and Write switch over the same
 * properties and must stay matched, or a tween would start from one value and drive another.
 */
#include "platform/tween/TweenProperty.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace TweenValues {

Vector3 Read(const Transform& t, TweenProperty p) {
    switch (p) {
        case TweenProperty::Position:
            return t.position();
        case TweenProperty::LocalPosition:
            return t.localPosition;
        case TweenProperty::Scale:
            return t.localScale;
        case TweenProperty::Rotation:
            return t.eulerAngles();
        case TweenProperty::LocalRotation:
            return t.localEulerAngles();
        case TweenProperty::None:
            break;
    }
    return {};
}

void Write(Transform& t, TweenProperty p, Vector3 v) {
    switch (p) {
        case TweenProperty::Position:
            t.SetPosition(v);
            break;
        case TweenProperty::LocalPosition:
            t.localPosition = v;
            break;
        case TweenProperty::Scale:
            t.localScale = v;
            break;
        case TweenProperty::Rotation:
            t.SetEulerAngles(v);
            break;
        case TweenProperty::LocalRotation:
            t.SetLocalEulerAngles(v);
            break;
        case TweenProperty::None:
            break;
    }
}

bool IsRotation(TweenProperty p) {
    return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation;
}

namespace {
float ShortestDelta(float from, float to) {
    // fmod keeps the sign of the difference and stays within 360 either way, so one correction is
    // enough. From 350 to 10 the difference is -340, which becomes 20. Whole turns vanish: 0 to
    // 720 gives 0.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}
}  // namespace

// The result may lie outside 0..360 on purpose: 350 to 10 yields 370, so interpolation passes
// through 360 instead of sweeping back.
Vector3 ShortestRotationTarget(Vector3 from, Vector3 to) {
    return {from.x + ShortestDelta(from.x, to.x), from.y + ShortestDelta(from.y, to.y),
            from.z + ShortestDelta(from.z, to.z)};
}

Vector3 Evaluate(TweenMotion motion, EaseType ease, Vector3 start, Vector3 target, float t,
                 std::mt19937& rng) {
    switch (motion) {
        case TweenMotion::Ease:
            // Unclamped, so a curve value beyond 1 overshoots: 1.1 between 0 and 10 gives 11.
            return Vector3::LerpUnclamped(start, target, Easing::Evaluate(ease, t));
        case TweenMotion::Punch:
            return start + target * Easing::Punch(1.f, t);
        case TweenMotion::Shake: {
            // Ends exactly on start, and keeps the factor below from turning negative past 1.
            if (t >= 1.f) return start;
            std::uniform_real_distribution<float> unit(-1.f, 1.f);
            float left = 1.f - t;
            // Each axis draws its own random number on every call. With t at 0.75 and an amount of
            // 2, the offset stays within 0.5 either way.
            return start + Vector3(unit(rng) * target.x, unit(rng) * target.y, unit(rng) * target.z) * left;
        }
    }
    return start;
}

float Evaluate(EaseType ease, float start, float end, float t) {
    return Mathf::LerpUnclamped(start, end, Easing::Evaluate(ease, t));
}

}  // namespace TweenValues
