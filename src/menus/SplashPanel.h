#pragma once
// A plain splash: 3 s after its scene starts it loads the second scene of the build list.

#include "platform/core/Component.h"

class SplashPanel : public Component {
  public:
    static constexpr float kSeconds = 3.f;
    void Start() override;

  private:
    Coroutine LoadNext();
};
