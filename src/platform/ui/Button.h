#pragma once
// A control that runs its onClick listeners when a press that began on it is released over it.

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class Button : public Cloneable<Button, Selectable> {
  public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData&) override;
    // Clicks the button from code (as a tap would), if it is interactable and active.
    void Click();

    std::unique_ptr<Component> Clone() const override;
};
