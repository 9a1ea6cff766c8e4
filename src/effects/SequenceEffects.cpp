/*
 * Chains tweens into sequences in two ways. Coroutines start a tween and then wait a fixed time,
 * so a wait and the tween's duration must be changed together. Completion callbacks instead start
 * the next step when the tween ends, and name their component as target so that the step is
 * dropped once it is gone.
 */
#include "effects/SequenceEffects.h"

#include "effects/FadeEffects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace {

void ScaleXY(GameObject* object, float x, float y, float seconds, float delay, const char* ease,
             TweenArg::Action done = nullptr, Object* owner = nullptr) {
    TweenArgs args{{"x", x}, {"y", y}, {"time", seconds}, {"delay", delay}, {"easetype", ease}};
    if (done) args.Set("oncomplete", std::move(done));
    // The sequence's next step belongs to its component: skipped once that is gone.
    if (owner) args.Set("oncompletetarget", owner);
    Tween::ScaleTo(object, args);
}

void SpinTo(GameObject* object, float z, float speed) {
    Tween::RotateTo(object, {{"z", z}, {"speed", speed}, {"easetype", "linear"}, {"looptype", "pingPong"}});
}

}  // namespace

void ScaleEffect::Play() {
    Drives(kScale);
    StartCoroutine(Show());
}

Coroutine ScaleEffect::Show() {
    ScaleXY(gameObject, 0.f, 0.f, 0.f, 0.f, "easeOutSine");
    co_await WaitForSeconds(0.4f);
    ScaleXY(gameObject, 0.25f, 0.25f, 0.6f, 0.f, "easeOutSine");
    // Counted from the start of the 0.6 s growth, so the badge rests at 0.25 for about 2 s before
    // it shrinks.
    co_await WaitForSeconds(2.6f);
    GameObject* self = gameObject;
    // Deactivating waits for the shrink to end. Showing the object again replays the whole
    // sequence through OnEnable.
    ScaleXY(
        self, 0.f, 0.f, 0.4f, 0.f, "easeOutSine", [self] { self->SetActive(false); }, this);
}

void AnimateTitleEffect::Play() {
    // A hide can come during the fade, the stretches or the rocking, so all three channels must
    // return to rest before a replay.
    Drives(kScale | kRotation | kAlpha);
    // Cleared here because Animate waits a second before its first step, and the title would show
    // until then.
    SetEffectAlpha(gameObject, 0.f);
    StartCoroutine(Animate());
}

Coroutine AnimateTitleEffect::Animate() {
    co_await WaitForSeconds(1.f);
    for (float alpha = 0.f; alpha < 1.f;) {
        alpha += 0.05f;
        SetEffectAlpha(gameObject, alpha);
        co_await WaitForSeconds(0.05f);
    }
    // Three springy stretches in a row; each waits for the one before, the last starts the rocking.
    GameObject* self = gameObject;
    // Wider first (1.05 by 1), then taller (1 by 1.05), then back to 1 by 1, with pauses of 0.1 s
    // and 0.3 s between them.
    ScaleXY(
        self, 1.05f, 1.f, 1.f, 0.f, "easeInOutElastic",
        [this, self] {
            ScaleXY(
                self, 1.f, 1.05f, 1.f, 0.1f, "easeInOutElastic",
                [this, self] {
                    ScaleXY(
                        self, 1.f, 1.f, 1.f, 0.3f, "easeInOutElastic", [this] { Rock(); }, this);
                },
                this);
        },
        this);
}

void AnimateTitleEffect::Rock() {
    Tween::RotateTo(gameObject,
                    {{"z", -3.f}, {"speed", 4.f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
}

void PlayButtonRotateEffect::Play() {
    Drives(kRotation);
    // The 5 degree tilt shows during the 1.2 s before the first spin. It does not add up over
    // replays, since the base restores the rotation first.
    transform->Rotate({0.f, 0.f, 5.f});
    StartCoroutine(Wobble());
}

Coroutine PlayButtonRotateEffect::Wobble() {
    co_await WaitForSeconds(1.2f);
    // The pingPong tweens have no end of their own, so the waits set the pace: one round takes 1.5
    // + 1 + 1.5 + 1.5 = 5.5 s.
    for (;;) {
        SpinTo(gameObject, -1500.f, 500.f);
        co_await WaitForSeconds(1.5f);
        SpinTo(gameObject, -1500.f, 50.f);
        co_await WaitForSeconds(1.f);
        SpinTo(gameObject, 1500.f, 500.f);
        co_await WaitForSeconds(1.5f);
        SpinTo(gameObject, 1500.f, 50.f);
        co_await WaitForSeconds(1.5f);
    }
}

void MoveSprite::Play() {
    StartCoroutine(Run());
}

Coroutine MoveSprite::Run() {
    auto slide = [](GameObject* belt) {
        if (belt)
            Tween::MoveTo(belt, {{"x", 12.8f}, {"time", 5.f}, {"islocal", true}, {"easetype", "linear"}});
    };
    slide(ElectricBelt[0].get());
    // Equal to the slide's 5 s, so the second piece sets off as the first arrives.
    co_await WaitForSeconds(5.f);
    slide(ElectricBelt[1].get());
}

// Runs on the first enable too, as there is no Start or recorded pose here. With the default
// values it turns z to 10 in 0.3 s, then the callback turns it to 0 in another 0.3 s.
void RotateEffect::OnEnable() {
    const ObjectRotationVariables& v = RotationVariables;
    Tween::RotateTo(gameObject, {{"z", v.RotationAxisValue},
                                 {"time", v.Time_ToReturnNewPosition},
                                 {"easetype", v.Easetype},
                                 {"oncomplete", [this] { ReturnToOriginal(); }},
                                 {"oncompletetarget", this}});
}

void RotateEffect::ReturnToOriginal() {
    const ObjectRotationVariables& v = RotationVariables;
    Tween::RotateTo(gameObject, {{"z", v.RotationAxisValue_OriginalPosition},
                                 {"time", v.Time_ToReturnOriginalPosition},
                                 {"easetype", v.Easetype}});
}
