#include "effects/FadeEffects.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace {

constexpr float kStepSeconds = 0.05f;

}  // namespace

float EffectAlpha(GameObject* object) {
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) return sprite->color.a;
    if (auto* graphic = object->GetComponent<Graphic>()) return graphic->color.a;
    return 1.f;
}

void SetEffectAlpha(GameObject* object, float alpha) {
    // Fades work on white art: the colour is white with the given alpha.
    Color white{1.f, 1.f, 1.f, alpha};
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) sprite->color = white;
    if (auto* graphic = object->GetComponent<Graphic>()) graphic->color = white;
}

void FadeEffect::Start() {
    if (startClear_) SetEffectAlpha(gameObject, 0.f);
    StartCoroutine(Fade());
}

Coroutine FadeEffect::Fade() {
    co_await WaitForSeconds(waitSeconds_);
    float alpha = EffectAlpha(gameObject);
    auto unfinished = [&] { return step_ > 0 ? alpha < 1.f : alpha > 0.f; };
    while (unfinished()) {
        alpha += step_;
        SetEffectAlpha(gameObject, alpha);
        co_await WaitForSeconds(kStepSeconds);
    }
}

void BlinkEffectCanvas::Start() {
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
