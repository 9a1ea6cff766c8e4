#pragma once
// Sits on a scene object of each scene that shows the big banner: switching the object on asks
// for the banner, and the scene's leaving sequence removes it with hide(). Without the big banner
// service both do nothing.

#include "platform/core/Component.h"

class BigBannerCalling : public Component {
  public:
    void OnEnable() override;
    // Removes the big banner view.
    void hide();
};
