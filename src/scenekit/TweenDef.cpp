/*
 * Turns a TweenDef into a TweenAnimation component on an object. The helpers are presets that fill
 * in a def and pass it to AddTween, the one place that writes to the component; whatever a preset
 * leaves out keeps the def's default. Both slides are made with autoPlay off, so something else
 * has to start them.
 */
#include "scenekit/TweenDef.h"

namespace SceneKit {

namespace {

// The shape every idle loop shares: eased both ways, back and forth for ever.
TweenDef Loop(const std::string& id, TweenAnimationKind kind, Vector3 to, float seconds) {
    return {.id = id,
            .kind = kind,
            .to = to,
            .seconds = seconds,
            .ease = EaseType::easeInOutSine,
            .loops = -1,
            .loopType = LoopType::pingPong};
}

}  // namespace

TweenAnimation* AddTween(GameObject* object, const TweenDef& def) {
    auto* a = object->AddComponent<TweenAnimation>();
    a->id = def.id;
    a->kind = def.kind;
    // Without a start value useFrom is false and the component's own from is left untouched.
    a->useFrom = def.from.has_value();
    if (def.from) a->from = *def.from;
    a->to = def.to;
    a->relative = def.relative;
    a->duration = def.seconds;
    a->delay = def.delay;
    a->ease = def.ease;
    a->loops = def.loops;
    a->loopType = def.loopType;
    a->autoPlay = def.autoPlay;
    a->autoKill = def.autoKill;
    a->onComplete = def.onComplete;
    a->setValue = def.setValue;
    return a;
}

TweenAnimation* Squish(GameObject* object, Vector2 squash, float seconds, const std::string& id,
                       bool autoPlay) {
    // Only width and height change; depth is held at 1. The loop goes back and forth, so seconds
    // is the time of one way, not of the round trip.
    TweenDef def = Loop(id, TweenAnimationKind::Scale, {squash.x, squash.y, 1}, seconds);
    def.autoPlay = autoPlay;
    return AddTween(object, def);
}

TweenAnimation* SlideBy(GameObject* object, const std::string& id, Vector3 offset, float seconds,
                        float delay) {
    // Here the target is an offset from where the object stands: {0, 200, 0} moves it 200 along y
    // from any place. The easing first draws back a little the other way, then speeds off.
    return AddTween(object, {.id = id,
                             .to = offset,
                             .relative = true,
                             .seconds = seconds,
                             .delay = delay,
                             .ease = EaseType::easeInBack,
                             .autoPlay = false});
}

TweenAnimation* SlideIn(GameObject* object, const std::string& id, Vector3 from, Vector3 to, float seconds,
                        float delay) {
    // Both ends are given, so the object's place beforehand does not decide where the slide
    // begins. The easing runs slightly past the end point and settles back.
    return AddTween(object, {.id = id,
                             .from = from,
                             .to = to,
                             .seconds = seconds,
                             .delay = delay,
                             .ease = EaseType::easeOutBack,
                             .autoPlay = false});
}

TweenAnimation* GrowIn(GameObject* object, const std::string& id, float fromScale, float seconds,
                       bool autoPlay) {
    // The easing carries the scale a little over 1 before it settles there, so the object briefly
    // shows larger than its final size.
    return AddTween(object, {.id = id,
                             .kind = TweenAnimationKind::Scale,
                             .from = Vector3{fromScale, fromScale, 1},
                             .to = {1, 1, 1},
                             .seconds = seconds,
                             .ease = EaseType::easeOutBack,
                             .autoPlay = autoPlay});
}

TweenAnimation* Ramp(GameObject* object, const std::string& id, float seconds,
                     std::function<void(float)> setValue) {
    // Only x carries the value, going from 0 to 1 at an even pace. The visible effect is up to
    // setValue, and whatever it captures must last as long as the tween runs.
    return AddTween(object, {.id = id,
                             .kind = TweenAnimationKind::Value,
                             .from = Vector3{0, 0, 0},
                             .to = {1, 0, 0},
                             .seconds = seconds,
                             .ease = EaseType::linear,
                             .setValue = std::move(setValue)});
}

}  // namespace SceneKit
