#pragma once
// The lab's own scene controller: the way home to the hub, through the shared loading transition
// like every mode.

#include "ads/BigBannerCalling.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

class LabMainScreen : public Component {
  public:
    static inline Ref<LabMainScreen> instance;

    Ref<BigBannerCalling> bb;
    Ref<GameObject> FadeImage;  // the loading screen
    bool loading = false;

    void Awake() override { instance = this; }
    void HomeButtonClicked();
};
