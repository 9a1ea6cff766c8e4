#pragma once
// The player hears it when his progress cannot be saved (a read-only or full disk): a card slides
// over whatever scene is running for a few seconds, once per run of the store, while the store
// keeps retrying quietly. The game goes on either way; only the player's own choice to stop
// playing, or to free some room, depends on knowing.

#include "platform/core/Component.h"

class GameObject;

class SaveTroubleNotice : public Component {
  public:
    static constexpr const char* kText = "Your progress can't be saved right now. We'll keep trying!";
    static constexpr float kShownSeconds = 5.f;

    // Makes the store's first failed save show the notice.
    static void Install();
    // Shows the notice now on a canvas of its own above everything, kept across scene loads.
    static GameObject* Show();

    void Update() override;

  private:
    float shownFor_ = 0.f;
};
