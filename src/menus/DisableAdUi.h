#pragma once
// An overlay that hides itself 0.95 s after each time it is shown.

#include "platform/core/Component.h"

class DisableAdUi : public Component {
  public:
    static constexpr float kSeconds = 0.95f;
    void OnEnable() override;

  private:
    Coroutine HideLater();
};
