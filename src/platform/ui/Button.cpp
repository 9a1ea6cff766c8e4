/*
 * Pointer and code clicks share one path, which ignores them unless the button is interactable and
 * active.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Invoke(this);
}

std::unique_ptr<Component> Button::Clone() const {
    RememberTree();
    return Cloneable<Button, Selectable>::Clone();
}
