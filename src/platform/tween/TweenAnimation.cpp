/*
 * Runs one authored animation as a small state machine held in state_. The play controls set flags
 * and position, Advance moves the position by the elapsed time, FractionAt maps it to a curve
 * fraction, and Apply evaluates and writes the value. Capture has to run before Apply, which reads
 * the start and end values it fixes. Once killed is set, the controls that start or move the
 * animation return at once.
 */
#include "platform/tween/TweenAnimation.h"

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace {
constexpr double kEps = TweenTiming::kEpsilon;
}

TweenAnimation::~TweenAnimation() {
    // TweenSystem was handed a bare pointer to this object, which must not outlive it.
    if (state_.registered) TweenSystem::Unregister(this);
}

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::Link() {
    if (state_.registered) return;
    state_.registered = true;
    TweenSystem::Register(this);
}

void TweenAnimation::Play() {
    if (state_.killed) return;
    Link();
    // The delay is loaded once per run, so pausing does not restart it: a delay of 2 s paused
    // after 0.5 s resumes with 1.5 s left.
    if (!state_.armed) {
        state_.armed = true;
        state_.delayLeft = delay;
    }
    if (state_.complete && !state_.backwards) return;
    state_.playing = true;
}

void TweenAnimation::Pause() {
    state_.playing = false;
}

void TweenAnimation::Restart() {
    if (state_.killed) return;
    Rewind();
    // Must follow Rewind, which clears this flag. Rewind has also reloaded the delay, so Play is
    // not needed.
    state_.playing = true;
}

void TweenAnimation::Rewind() {
    if (state_.killed) return;
    Link();
    Capture();
    state_.position = 0;
    state_.armed = true;
    state_.delayLeft = delay;
    state_.backwards = false;
    state_.complete = false;
    state_.playing = false;
    // Written at once, because a rewound animation is paused and Advance would not show the start
    // value.
    Apply(FractionAt(0));
}

void TweenAnimation::PlayForward() {
    if (state_.killed) return;
    // Play keeps whatever direction is set, so the flag is cleared first.
    state_.backwards = false;
    Play();
}

void TweenAnimation::PlayBackwards() {
    if (state_.killed) return;
    Link();
    state_.backwards = true;
    state_.complete = false;
    state_.delayLeft = 0;
    // At the very start there is nothing to play back, so the animation stays stopped.
    state_.playing = state_.position > kEps;
}

void TweenAnimation::Complete() {
    // An endless animation has no end to jump to.
    if (state_.killed || TotalDuration() == std::numeric_limits<double>::infinity()) return;
    Link();
    Capture();
    state_.position = TotalDuration();
    state_.backwards = false;
    Apply(FractionAt(state_.position));
    Finish();
}

double TweenAnimation::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // Zero loops count as one and a negative duration as zero; 0.5 s with 3 loops gives 1.5 s.
    return std::max(0.0, static_cast<double>(duration)) * std::max(1, loops);
}

// The curve fraction at `position` seconds: the end of the last loop is the end of the curve (or
// its start, for a pingPong with an even number of legs), not the start of a new loop.
float TweenAnimation::FractionAt(double position) const {
    double d = duration;
    // With no length there is no cycle to divide the position into, so the value goes straight to
    // the end of the curve.
    if (d <= 0) return 1.f;
    // A type of none is treated as loop, since `loops` alone decides how many cycles run.
    LoopType type = loopType == LoopType::pingPong ? LoopType::pingPong : LoopType::loop;
    // For 1 s legs in pingPong, two loops end at position 2 with fraction 0, and three end at 3
    // with fraction 1.
    if (loops >= 0 && position >= TotalDuration() - kEps)
        return type == LoopType::pingPong && std::max(1, loops) % 2 == 0 ? 0.f : 1.f;
    return TweenTiming::CycleFraction(position, d, type);
}

TweenProperty TweenAnimation::Property() const {
    switch (kind) {
        case TweenAnimationKind::Move:
            return TweenProperty::Position;
        case TweenAnimationKind::LocalMove:
        case TweenAnimationKind::PunchPosition:
        case TweenAnimationKind::ShakePosition:
            return TweenProperty::LocalPosition;
        case TweenAnimationKind::Scale:
        case TweenAnimationKind::PunchScale:
            return TweenProperty::Scale;
        case TweenAnimationKind::Rotate:
            return TweenProperty::Rotation;
        case TweenAnimationKind::LocalRotate:
        case TweenAnimationKind::PunchRotation:
        case TweenAnimationKind::ShakeRotation:
            return TweenProperty::LocalRotation;
        default:
            // Fade, Value and Custom drive no transform; ReadCurrent and Apply handle them through
            // their own functions.
            return TweenProperty::None;
    }
}

TweenMotion TweenAnimation::Motion() const {
    switch (kind) {
        case TweenAnimationKind::PunchPosition:
        case TweenAnimationKind::PunchScale:
        case TweenAnimationKind::PunchRotation:
            return TweenMotion::Punch;
        case TweenAnimationKind::ShakePosition:
        case TweenAnimationKind::ShakeRotation:
            return TweenMotion::Shake;
        default:
            return TweenMotion::Ease;
    }
}

Vector3 TweenAnimation::ReadCurrent() {
    // Declared outside the guard so there is still a value to return if an accessor faults. A
    // Value animation has nothing to read and keeps this default.
    Vector3 v;
    Engine::Guard(this, "tween animation read", [&] {
        if (kind == TweenAnimationKind::Fade)
            v.x = getAlpha ? getAlpha() : 1.f;
        else if (kind == TweenAnimationKind::Custom)
            v = getVector ? getVector() : Vector3{};
        else if (kind != TweenAnimationKind::Value)
            v = TweenValues::Read(*transform, Property());
    });
    return v;
}

// Fixes the start and end values the first time they are needed.
void TweenAnimation::Capture() {
    if (state_.captured) return;
    state_.captured = true;
    state_.start = useFrom ? from : ReadCurrent();
    // For a punch or shake `to` is an amount, not a destination, so `relative` has no effect. For
    // the rest, a start of 5 and a `to` of 2 end at 7 when relative and at 2 otherwise.
    if (Motion() != TweenMotion::Ease)
        state_.end = to;
    else
        state_.end = relative ? state_.start + to : to;
}

void TweenAnimation::Apply(float t) {
    Vector3 v = TweenValues::Evaluate(Motion(), ease, state_.start, state_.end, t, rng_);
    Engine::Guard(this, "tween animation", [&] {
        switch (kind) {
            case TweenAnimationKind::Fade:
                if (setAlpha) setAlpha(v.x);
                break;
            case TweenAnimationKind::Value:
                if (setValue) setValue(v.x);
                break;
            case TweenAnimationKind::Custom:
                if (setVector) setVector(v);
                break;
            default:
                TweenValues::Write(*transform, Property(), v);
        }
    });
}

void TweenAnimation::Finish() {
    state_.playing = false;
    state_.complete = true;
    if (autoKill) state_.killed = true;
    // Called last, with the flags settled, so a Restart made inside the callback holds. With
    // autoKill the animation is already killed by then and that Restart does nothing.
    if (onComplete) Engine::Guard(this, "tween animation onComplete", [&] { onComplete(); });
}

void TweenAnimation::Advance(double dt) {
    if (!state_.playing || state_.killed || !isActiveAndEnabled()) return;
    if (state_.delayLeft > 0) {
        double used = std::min(state_.delayLeft, dt);
        state_.delayLeft -= used;
        // Time beyond the delay goes into the motion: 0.1 s of delay and a step of 0.25 s leave
        // 0.15 s to play.
        dt -= used;
        if (state_.delayLeft > kEps) return;
        state_.delayLeft = 0;
    }
    Capture();
    double total = TotalDuration();
    state_.position = std::clamp(state_.position + (state_.backwards ? -dt : dt), 0.0, total);
    Apply(FractionAt(state_.position));
    // Apply has already run, so onComplete sees the final value. An endless total is infinite and
    // never gets here.
    if (!state_.backwards && state_.position >= total - kEps) {
        Finish();
    } else if (state_.backwards && state_.position <= kEps) {
        // Drops a remainder within kEps so the next forward run begins at exactly zero. Reaching
        // the start backwards does not call onComplete.
        state_.position = 0;
        state_.playing = false;
    }
}
