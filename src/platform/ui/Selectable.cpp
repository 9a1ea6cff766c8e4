/*
 * Drives a control's look from one number, look_, between 0 and 1. The pointer handlers set
 * pressed_ and inside_, and IsPressed combines them with interactable. ApplyLook turns the result
 * into look_ and then into a tint or a scale; LateUpdate calls it to carry the fade and pick up
 * changed settings.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

Graphic* Selectable::TargetGraphic() const {
    Graphic* g = targetGraphic.Get(gameObject);
    return g ? g : GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    inside_ = true;
    ApplyLook(true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook(false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    inside_ = true;
}

void Selectable::OnPointerExit(const PointerEventData&) {
    inside_ = false;
}

void Selectable::OnDisable() {
    pressed_ = inside_ = false;
    look_ = 0;
    ApplyLook(true);
}

void Selectable::LateUpdate() {
    ApplyLook(false);
}

// Moves the look towards its target: at once into the pressed look, eased back out of it.
void Selectable::ApplyLook(bool instant) {
    float target = IsPressed() ? 1.f : 0.f;
    // The fadeDuration test also keeps the division below from dividing by zero. With 0.1 s and
    // frames of 0.02 s, look_ drops by 0.2 a frame.
    if (instant || target > look_ || fadeDuration <= 0)
        look_ = target;
    else
        look_ = Mathf::Max(target, look_ - Time::deltaTime / fadeDuration);
    Graphic* g = TargetGraphic();
    if (transition == Transition::ColorTint && g) {
        Color base = interactable ? normalColor : disabledColor;
        g->tint = Color::Lerp(base, pressedColor, look_);
    } else if (transition == Transition::Scale) {
        // The resting scale is not taken again while a fade runs; otherwise a second press
        // mid-fade would make the shrunken scale the new base.
        if (!scaled_ && look_ > 0) {
            baseScale_ = transform->localScale;
            scaled_ = true;
        }
        if (scaled_) {
            transform->localScale = baseScale_ * Mathf::Lerp(1.f, pressedScale, look_);
            if (look_ <= 0) scaled_ = false;
        }
        if (g) g->tint = interactable ? normalColor : disabledColor;
    }
}
