#pragma once
// Asks for the storage permission whenever its object is enabled, so saving pictures works on a
// device that asks; the answer is not used (a refused permission shows up as a failed save).

#include "platform/core/Component.h"

class Permissions : public Component {
  public:
    void OnEnable() override;
};
