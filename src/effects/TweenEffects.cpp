/*
 * Maps each behaviour to a single tween, started from Play. Endless ones go through LoopingTween
 * or PingPongScale, and one-shot ones call Tween directly. Play names the channel it drives, so
 * DecorativeEffect can restore it before a replay; this matters most where the start or target is
 * worked out from the current pose, which would otherwise creep further at each showing.
 */
#include "effects/TweenEffects.h"

#include "effects/LoopingTween.h"
#include "menus/SoundController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace {

// The sound a landing badge makes: the button click.
constexpr int kLandingSound = static_cast<int>(SoundController::mySounds::kbuttonClick);

}  // namespace

void PlayButtonTween::Play() {
    Drives(kScale);
    LoopingTween(TweenKind::ScaleTo, gameObject,
                 {{"scale", Vector3{1.06f, 1.06f, 0.f}}, {"time", 0.5f}, {"easetype", EaseType::linear}},
                 LoopType::pingPong);
}

void ButtonSimpleEffect::Play() {
    Drives(kScale);
    PingPongScale(gameObject, 0.85f, 0.85f, 1.f, EaseType::linear);
}

// The target is relative to the scale found at Play. A scale of 1 breathes to 1.01, and does so
// again on a replay because the base has put 1 back.
void ScaleContinuousEffect::Play() {
    Drives(kScale);
    Vector3 s = transform->localScale;
    PingPongScale(gameObject, s.x + 0.01f, s.y + 0.01f, 0.7f, EaseType::linear);
}

// Like ScaleContinuousEffect but with a larger step, 1 to 1.05, and an elastic ease.
void scaleAim::Play() {
    Drives(kScale);
    Vector3 s = transform->localScale;
    PingPongScale(gameObject, s.x + 0.05f, s.y + 0.05f, 0.7f, EaseType::easeOutElastic);
}

// The fields are the target scale itself, not an amount added to the current one.
void ArrowScaleEffect::Play() {
    Drives(kScale);
    PingPongScale(gameObject, localScale_X, localScale_Y, time, EaseType::linear);
}

void ItemsScaleEffect::Play() {
    Drives(kScale);
    PingPongScale(gameObject, ScaleMyObjectTo, ScaleMyObjectTo, Time_ScaleMyOject, EaseType::linear);
}

// Uses loop, not pingPong, because a punch springs back to where it began and can simply be
// repeated.
void punchScale::Play() {
    Drives(kScale);
    LoopingTween(TweenKind::PunchScale, gameObject, {{"x", x}, {"y", y}, {"time", time}}, LoopType::loop);
}

void CloudMovement::Play() {
    Drives(kPosition);
    Tween::MoveTo(gameObject, {{"x", 12.78f}, {"time", 30.f}, {"easetype", "linear"}});
}

// The move is relative, one unit up from wherever the object rests and back, so it suits an object
// at any height.
void AmbientMovement::Play() {
    Drives(kPosition);
    LoopingTween(TweenKind::MoveBy, gameObject,
                 {{"y", 1.f}, {"time", 0.6f}, {"delay", delay}, {"easetype", EaseType::easeInOutExpo}},
                 LoopType::pingPong);
}

void MoveByEffect::Play() {
    Drives(kPosition);
    Tween::MoveBy(gameObject, {{"y", 2.f}, {"time", 2.f}, {"easetype", "easeInOutExpo"}});
}

void MoveToEffect::Play() {
    Drives(kPosition);
    Tween::MoveTo(gameObject, {{"y", 0.f}, {"time", 0.9f}, {"delay", 4.f}, {"easetype", "easeInExpo"}});
}

void Rotation::Play() {
    Drives(kRotation);
    // Tilts first so the swing has two sides: from a rest angle of 0 it runs between +8 and -17.
    // The base undoes the tilt before a replay.
    transform->Rotate({0.f, 0.f, 8.f});
    LoopingTween(TweenKind::RotateTo, gameObject,
                 {{"z", -17.f}, {"speed", 20.f}, {"easetype", EaseType::linear}}, LoopType::pingPong);
}

void RotationAnim::Play() {
    Drives(kRotation);
    // A whole turn ends at the angle it began with, so the restart of the loop does not show.
    LoopingTween(TweenKind::RotateBy, gameObject,
                 {{"z", -360.f}, {"speed", 65.f}, {"easetype", EaseType::linear}}, LoopType::loop);
}

void RotateByEffect::Play() {
    Drives(kRotation);
    // With pingPong the object turns 150 degrees in 10 s, then back over the same way, and does
    // not go full circle.
    LoopingTween(TweenKind::RotateBy, gameObject,
                 {{"z", 150.f}, {"time", 10.f}, {"delay", 0.f}, {"easetype", EaseType::linear}},
                 LoopType::pingPong);
}

void WheelRotation::Play() {
    Drives(kRotation);
    Tween::RotateTo(gameObject, {{"z", zAxis}, {"speed", speed}, {"easetype", easeType}});
}

void BasketEffect::Play() {
    Drives(kRotation);
    Tween::ShakeRotation(gameObject, {{"z", 10.f}, {"time", 0.4f}, {"delay", 0.f}, {"easetype", "linear"}});
}

// No Drives call here: the tween moves the camera's object, while the base records and restores
// the pose of this component's own object.
void ShakeEffect::Play() {
    Camera* camera = Camera::main();
    if (!camera) return;  // a scene without a camera has nothing to shake
    Tween::ShakePosition(camera->gameObject,
                         {{"y", 0.1f}, {"time", 0.5f}, {"delay", 1.f}, {"easetype", "easeInOutBounce"}});
}

// The sound comes when the scaling completes, DelayTime + 0.3 s after Play. The callback captures
// nothing; the target ties it to this component.
void ScaleAndSoundEffect::Play() {
    Drives(kScale);
    Tween::ScaleTo(gameObject, {{"x", 1.f},
                                {"y", 1.f},
                                {"time", 0.3f},
                                {"delay", DelayTime},
                                {"easetype", "easeInOutBounce"},
                                {"oncomplete", [] { SoundController::Play(kLandingSound); }},
                                {"oncompletetarget", this}});
}
