#pragma once
// A persistent mute pair for everything the sound service plays. The pairing is deliberate, if odd:
// the mute button's operation makes everything audible and the unmute button's silences it.

#include "platform/core/Component.h"

class BgSoundController : public Component {
  public:
    void Awake() override;
    // Clears the mute flag of the music and of every game sound.
    void OnMuteBtnClicked();
    // Sets it on all of them.
    void OnUnMuteBtnClicked();

  private:
    static void MuteAll(bool mute);
};
