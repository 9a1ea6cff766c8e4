#pragma once
// The consent panel over the main menu. A player who agreed once (stored "PolicyAgreed" = 1) never
// sees it again: it reveals the menu and hides itself in its first frame.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class PrivacyPolicy : public Component {
  public:
    Ref<GameObject> Game;         // revealed once the player has agreed
    Ref<GameObject> PrivacyText;  // the game's own privacy text, opened by the privacy button
    std::string PrivacyAddress;   // an online copy, opened when there is no text to show

    void Start() override;
    void OnClickContinueButton();
    void OnClickQuitButton();
    void OnClickPrivayButton();
};
