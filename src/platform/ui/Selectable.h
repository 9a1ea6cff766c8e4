#pragma once
// Base of the controls the player presses (Button, Toggle). It takes the pointer events of its
// element and shows a pressed look on its target graphic while a press that began on it is held
// over it: a darker tint (ColorTint) or a slight shrink (Scale), easing back over fadeDuration
// when released. A control that is not interactable still catches the pointer (so nothing behind
// it reacts) but does nothing and shows disabledColor.

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TreeRef.h"

class Selectable : public Component {
  public:
    enum class Transition { None, ColorTint, Scale };

    bool interactable = true;
    TreeRef<Graphic> targetGraphic;  // null: the graphic on the control's own object
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;
    float fadeDuration = 0.1f;

    bool HandlesPointer() const override { return true; }
    // Pressed and still under the pointer.
    bool IsPressed() const { return pressed_ && inside_ && interactable; }
    Graphic* TargetGraphic() const;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnDisable() override;
    void LateUpdate() override;

  protected:
    // Call on a template before it is copied, so copies find their own target graphic.
    void RememberTree() const { targetGraphic.Remember(gameObject); }

  private:
    void ApplyLook(bool instant);
    bool pressed_ = false;
    bool inside_ = false;
    float look_ = 0;  // 0 = normal, 1 = fully pressed
    Vector3 baseScale_ = Vector3::one();
    bool scaled_ = false;
};
