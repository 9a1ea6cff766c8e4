#pragma once
// Keeps at most one of its toggles on (exactly one, unless allowSwitchOff).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
  public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With allowSwitchOff false and none on, switches the first toggle on.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

  private:
    std::vector<Ref<Toggle>> toggles_;
};
