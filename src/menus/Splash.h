#pragma once
// The start-up scene's controller: the logo for 4 s, then the slime loading picture with its bar
// filling for 3 s, then the main menu.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Image;

class Splash : public Component {
  public:
    Ref<GameObject> Logo;
    Ref<GameObject> SlimeLoading;
    Ref<Image> imageComp;  // the loading bar (fill 0..1)
    float speed = 0.1f;    // fill per second
    bool StartLoading = false;

    static constexpr float kLogoSeconds = 4.f;
    static constexpr float kLoadingSeconds = 3.f;

    void Start() override;
    void Update() override;

  private:
    Coroutine Sequence();
};
