#pragma once
// An on/off control. A click flips it; `graphic` (the check mark or the lit dot) shows while it is
// on. In a ToggleGroup, switching one on switches the others off, and unless the group allows it
// the last one on cannot be switched off.

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable> {
  public:
    TreeRef<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData&) override;
    void OnEnable() override;
    void Start() override { ShowGraphic(); }
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

  private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};
