#pragma once
// The lab's opening overlay: the title and three intro pictures that pop in one after another. It
// counts its time down by the fixed step each frame; when the time runs out, or Next is pressed, it
// notes the splash as seen, opens the lab's main screen and hides itself.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class SlimeController;

class UISplash : public Component {
  public:
    Ref<SlimeController> m_SlimeController;
    Ref<Button> m_btnNext;
    Ref<GameObject> m_intro1, m_intro2, m_intro3;
    float m_fSlpashTime = 0.f;
    int m_nIntro = 0;  // intro pictures shown so far; 4 once the splash has moved on

    void OnEnable() override;
    void Update() override;
    void onNext();

  private:
    void ShowIntros();
};
