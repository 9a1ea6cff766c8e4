/*
 * Lists toggles and switches the others off when one goes on. Toggle::Set calls NotifyToggleOn,
 * which calls back into Set on the others that are on; it ends there, because a toggle going off
 * does not notify the group. The loops that switch toggles walk a new vector from Toggles, so
 * listeners may register or unregister toggles meanwhile.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& r : toggles_)
        if (r.get() == toggle) return;
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& r) { return !r || r.get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->group() == this) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : Toggles())
        if (t != toggle && t->isOn()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Toggle::Set refuses to turn off the last one on while allowSwitchOff is false, so the rule
    // is lifted for the loop and then put back.
    bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    auto all = Toggles();
    if (allowSwitchOff || all.empty() || AnyTogglesOn()) return;
    all.front()->SetIsOn(true);
}
