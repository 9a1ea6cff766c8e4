#pragma once
// The ad break the scenes ask for: an overlay on screen for 3 seconds, then the ad networks get
// their chance to show an interstitial. Switching `adsObject` on and off is what the network side
// listens to (on: request an interstitial; off: show it if one loaded). A single persistent object.

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class adsManager : public Component {
  public:
    static constexpr float kBreakSeconds = 3.f;

    // The first one created; callers check it exists before asking for a break.
    static inline Ref<adsManager> instance;

    // Both inactive between breaks.
    Ref<GameObject> canvasObject;
    Ref<GameObject> adsObject;

    void Awake() override;
    // Starts an ad break. A second break during one runs its own timer; the objects go off with
    // whichever timer ends first.
    void showAds();

  private:
    Coroutine AdBreak();
};
