/*
 * Gives the decorative effects their start and replay: Start records the object's pose and calls
 * Play, and each later OnEnable puts back the driven channels before calling Play again.
 */
#include "effects/DecorativeEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

float EffectAlpha(GameObject* object) {
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) return sprite->color.a;
    if (auto* graphic = object->GetComponent<Graphic>()) return graphic->color.a;
    return 1.f;
}

void SetEffectAlpha(GameObject* object, float alpha) {
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) sprite->color.a = alpha;
    if (auto* graphic = object->GetComponent<Graphic>()) graphic->color.a = alpha;
}

void DecorativeEffect::Start() {
    // Recorded before Play, because a Play may at once turn the object or clear its alpha.
    rest_ = {transform->localPosition, transform->localRotation, transform->localScale,
             EffectAlpha(gameObject)};
    played_ = true;
    Play();
}

void DecorativeEffect::OnEnable() {
    if (!played_) return;  // the first time, Start plays it
    // The mask was set by the first Play, so an effect that drives scale alone gets just its scale
    // back.
    if (drives_ & kPosition) transform->localPosition = rest_.position;
    if (drives_ & kRotation) transform->localRotation = rest_.rotation;
    if (drives_ & kScale) transform->localScale = rest_.scale;
    if (drives_ & kAlpha) SetEffectAlpha(gameObject, rest_.alpha);
    Play();
}
