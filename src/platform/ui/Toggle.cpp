/*
 * Keeps the on/off state in step with the group and the shown graphic. Clicks and both setters end
 * in Set, which may refuse a change; otherwise it stores the state, updates the graphic, tells the
 * group and raises the event, in that order. OnDisable leaves the group's list but keeps group_,
 * so OnEnable can join again.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ToggleGroup.h"

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that forbids "none" stays on.
    if (!on && grouped && !g->allowSwitchOff && isOn_) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (isOn_ == on) return;
    // Stored before the group is told: where "none on" is forbidden, the others can switch off
    // only because this one already counts as on.
    isOn_ = on;
    ShowGraphic();
    if (on && grouped) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(this, on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (interactable) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get(gameObject)) g->SetEnabled(isOn_);
}

std::unique_ptr<Component> Toggle::Clone() const {
    // Both paths are recorded before copying, since the copy finds its own graphics by them.
    RememberTree();
    graphic.Remember(gameObject);
    return Cloneable<Toggle, Selectable>::Clone();
}
