/*
 * Runs one tween described by a set of keys. The constructor reads the settings, and Step then
 * advances the clock until the tween is dead. Once the delay has passed, Begin fixes the start and
 * target, and from then on Apply turns the time fraction into a value for the transform or, for
 * ValueTo, just for the callback. Callbacks go through Call and may end this tween or its object,
 * so Step looks at its state again after they run.
 */
#include "platform/tween/KeyedTween.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// Used only for the warning about unknown keys. A key newly read elsewhere in this class belongs
// here too, or requests using it are reported as ignored.
const char* const kKnownKeys[] = {
    "x",
    "y",
    "z",
    "position",
    "scale",
    "rotation",
    "amount",
    "time",
    "speed",
    "delay",
    "easetype",
    "looptype",
    "islocal",
    "from",
    "to",
    "onstart",
    "onstartparams",
    "onstarttarget",
    "onupdate",
    "onupdateparams",
    "onupdatetarget",
    "oncomplete",
    "oncompleteparams",
    "oncompletetarget",
};

bool Known(const std::string& key) {
    for (const char* k : kKnownKeys)
        if (key == k) return true;
    return false;
}

// A usable number of seconds: negative or non-finite values mean "not given".
double Seconds(const TweenArgs& args, const char* key, double fallback) {
    auto v = args.Number(key);
    if (!v || !std::isfinite(*v)) return fallback;
    // A time of -2 becomes 0 here; missing and non-finite numbers have already taken the fallback.
    return std::max(0.0, static_cast<double>(*v));
}

TweenProperty PropertyOf(TweenKind kind, bool local) {
    switch (kind) {
        case TweenKind::MoveTo:
        case TweenKind::MoveBy:
        case TweenKind::PunchPosition:
        case TweenKind::ShakePosition:
            return local ? TweenProperty::LocalPosition : TweenProperty::Position;
        case TweenKind::ScaleTo:
        case TweenKind::ScaleBy:
        case TweenKind::PunchScale:
            return TweenProperty::Scale;
        case TweenKind::RotateTo:
        case TweenKind::RotateBy:
        case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation:
            return local ? TweenProperty::LocalRotation : TweenProperty::Rotation;
        case TweenKind::ValueTo:
            // ValueTo drives no transform, so it ends up with None.
            break;
    }
    return TweenProperty::None;
}

TweenMotion MotionOf(TweenKind kind) {
    switch (kind) {
        case TweenKind::PunchScale:
        case TweenKind::PunchPosition:
        case TweenKind::PunchRotation:
            return TweenMotion::Punch;
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
            return TweenMotion::Shake;
        default:
            return TweenMotion::Ease;
    }
}

}  // namespace

KeyedTween::KeyedTween(Tween::Id id, TweenKind kind, GameObject* object, const TweenArgs& args)
    : id_(id), kind_(kind), object_(object), objectName_(object ? object->name : ""), args_(args) {
    // The seed depends on the id alone, so a shake with the same id draws the same random
    // sequence.
    rng_.seed(static_cast<unsigned>(id * 2654435761u));
    ReadRequest();
}

void KeyedTween::ReadRequest() {
    for (auto& [key, value] : args_.entries())
        if (!Known(key)) Log::WarnOnce("tween-key|" + key, "tween key '" + key + "' is not known; ignored");
    property_ = PropertyOf(kind_, args_.Flag("islocal", false));
    motion_ = MotionOf(kind_);
    ease_ = args_.Ease("easetype", EaseType::easeOutExpo);
    loop_ = args_.Loop("looptype", LoopType::none);
    duration_ = Seconds(args_, "time", 1.0);
    delay_ = Seconds(args_, "delay", 0.0);
    // Only stored for now: the distance it applies to is unknown until Begin has both ends.
    if (auto speed = args_.Number("speed")) {
        if (*speed > 0 && std::isfinite(*speed))
            speed_ = *speed;
        else
            Log::WarnOnce("tween-speed", "tween speed must be above 0; using its time instead");
    }
}

// Single axes win over the vector, and the vector wins over the fallback. With position (1, 2, 3)
// and y = 5 the result is (1, 5, 3). For the To kinds the fallback is the start, so an axis left
// out stays where it is.
Vector3 KeyedTween::AxisValues(Vector3 fallback, const char* vectorKey) const {
    Vector3 v = args_.Vector(vectorKey).value_or(fallback);
    v.x = args_.Number("x", v.x);
    v.y = args_.Number("y", v.y);
    v.z = args_.Number("z", v.z);
    return v;
}

Vector3 KeyedTween::EndValue(Vector3 start) const {
    switch (kind_) {
        case TweenKind::MoveTo:
            return AxisValues(start, "position");
        case TweenKind::ScaleTo:
            return AxisValues(start, "scale");
        case TweenKind::RotateTo:
            return TweenValues::ShortestRotationTarget(start, AxisValues(start, "rotation"));
        case TweenKind::MoveBy:
        case TweenKind::RotateBy:
            // Axes left out add 0. Unlike RotateTo, the amount is not replaced by a shortest turn,
            // so 360 remains 360 in the target.
            return start + AxisValues({}, "amount");
        case TweenKind::ScaleBy:
            // These are factors, so the final fallback is one rather than zero. Single axes come
            // first, then "amount", then "scale".
            return Vector3::Scale(start,
                                  AxisValues(args_.Vector("scale").value_or(Vector3::one()), "amount"));
        default:
            return AxisValues({}, "amount");  // punch and shake amounts
    }
}

double KeyedTween::DurationBySpeed() const {
    // A punch or shake has no end point to travel to, so the length of its amount counts as the
    // distance. An ease over 300 units at speed 150 lasts 2 seconds.
    double distance = motion_ == TweenMotion::Ease ? (target_ - start_).magnitude() : target_.magnitude();
    return distance / speed_;
}

void KeyedTween::Begin() {
    // Set before onstart runs, so a nested Step could not begin the tween twice.
    started_ = true;
    if (kind_ == TweenKind::ValueTo) {
        auto from = args_.Find("from"), to = args_.Find("to");
        // The callback receives a plain number only if neither given end is something else; a
        // missing end does not count against it. From 0 to a vector reports vectors.
        scalarValue_ = (!from || from->AsNumber()) && (!to || to->AsNumber());
        start_ = args_.Vector("from").value_or(Vector3{});
        target_ = args_.Vector("to").value_or(Vector3{});
    } else {
        // Read after the delay, so movement during the wait is included in the start.
        start_ = TweenValues::Read(*object_->transform, property_);
        target_ = EndValue(start_);
    }
    // Speed overrides "time". Equal ends give a duration of 0, which Step finishes at once.
    if (speed_ > 0) duration_ = DurationBySpeed();
    Call("onstart");
}

void KeyedTween::Apply(float t) {
    if (kind_ == TweenKind::ValueTo) {
        Vector3 v = Vector3::LerpUnclamped(start_, target_, Easing::Evaluate(ease_, t));
        TweenArg value = scalarValue_ ? TweenArg(v.x) : TweenArg(v);
        Call("onupdate", &value);
        return;
    }
    Vector3 v = TweenValues::Evaluate(motion_, ease_, start_, target_, t, rng_);
    // Written before onupdate, so the callback finds the transform already at the new value.
    TweenValues::Write(*object_->transform, property_, v);
    if (args_.Has("onupdate")) {
        TweenArg value(v);
        Call("onupdate", &value);
    }
}

void KeyedTween::Step(double dt) {
    if (dead_) return;
    GameObject* o = object_.get();
    // An inactive object ends the tween for good instead of pausing it, and oncomplete is not
    // called.
    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) {
        dead_ = true;
        return;
    }
    clock_ += dt;
    // The tolerance lets a sum of frame times that falls a hair short of the delay still count as
    // reaching it.
    if (clock_ < delay_ - TweenTiming::kEpsilon) return;
    if (!started_) {
        Begin();
        // The onstart callback may have stopped this tween or removed its object, which Apply
        // would dereference.
        if (dead_ || !object_) return;
    }
    // Time beyond the delay is kept: a delay of 0.5 with the clock at 0.6 starts 0.1 seconds in.
    double run = clock_ - delay_;
    // A loop without length is treated as a single run, as there is no cycle to take a fraction
    // of.
    bool once = loop_ == LoopType::none || duration_ <= 0;
    bool done = once && run >= duration_ - TweenTiming::kEpsilon;
    // The last step passes exactly 1, so the end value does not depend on how far the frame
    // overshot.
    Apply(done ? 1.f : TweenTiming::CycleFraction(run, duration_, loop_));
    // If onupdate ended the tween, oncomplete is skipped. Marking it dead first means it already
    // counts as finished while oncomplete runs.
    if (done && !dead_) {
        dead_ = true;
        Call("oncomplete");
    }
}

// Runs the callback under `key` (if any, and if its target still lives) inside the fault guard.
// `value` is the current value for "onupdate"; otherwise a TweenArg-taking callback gets "...params".
void KeyedTween::Call(const std::string& key, const TweenArg* value) {
    const TweenArg* callback = args_.Find(key);
    if (!callback || !args_.TargetAlive(key + "target")) return;
    const TweenArg* params = value ? value : args_.Find(key + "params");
    // Without a value or params, callbacks that take an argument receive the number 0. Copying
    // keeps the argument valid if the callback replaces the tween's arguments.
    TweenArg current = params ? *params : TweenArg(0.f);
    TweenArg call = *callback;  // a callback may stop or replace this very tween
    std::string label = "tween " + key + " on '" + objectName_ + "'";
    Engine::Guard(nullptr, label.c_str(), [&] {
        const Vector3* vec = current.As<Vector3>();
        const float* num = current.AsNumber();
        // The callable's own type decides what it is given. A float callback handed a vector gets
        // its x, and a vector callback handed 5 gets (5, 0, 0). Empty functions are passed over
        // silently.
        if (auto* f = call.As<TweenArg::Action>()) {
            if (*f) (*f)();
        } else if (auto* f = call.As<TweenArg::FloatAction>()) {
            if (*f) (*f)(num ? *num : vec ? vec->x : 0.f);
        } else if (auto* f = call.As<TweenArg::VectorAction>()) {
            if (*f) (*f)(vec ? *vec : Vector3(num ? *num : 0.f, 0, 0));
        } else if (auto* f = call.As<TweenArg::ParamAction>()) {
            if (*f) (*f)(current);
        } else {
            Log::WarnOnce("tween-callback|" + key, "tween key '" + key + "' wants a callable; ignored");
        }
    });
}
