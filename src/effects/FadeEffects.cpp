/*
 * Steps alpha in coroutines that Play starts, writing through SetEffectAlpha and leaving restarts
 * to DecorativeEffect.
 */
#include "effects/FadeEffects.h"

#include "platform/core/GameObject.h"

namespace {

constexpr float kStepSeconds = 0.05f;

}  // namespace

void FadeEffect::Play() {
    Drives(kAlpha);
    if (startClear_) SetEffectAlpha(gameObject, 0.f);
    StartCoroutine(Fade());
}

Coroutine FadeEffect::Fade() {
    co_await WaitForSeconds(waitSeconds_);
    // Read after the wait, so a fade out begins from the alpha of that moment. From 0 at 0.03 a
    // step, 34 steps reach 1.02, about 1.7 s.
    float alpha = EffectAlpha(gameObject);
    auto unfinished = [&] { return step_ > 0 ? alpha < 1.f : alpha > 0.f; };
    while (unfinished()) {
        alpha += step_;
        SetEffectAlpha(gameObject, alpha);
        co_await WaitForSeconds(kStepSeconds);
    }
}

void BlinkEffectCanvas::Play() {
    Drives(kAlpha);
    StartCoroutine(Blink());
}

Coroutine BlinkEffectCanvas::Blink() {
    for (;;) {
        SetEffectAlpha(gameObject, 0.f);
        co_await WaitForSeconds(BlinktimeOff);
        SetEffectAlpha(gameObject, 1.f);
        co_await WaitForSeconds(BlinktimeOn);
    }
}
