#pragma once
// The one listener of rewarded videos: while enabled it shows the reward it was granted ("cash x2",
// "cash x4") in its text; its button asks for a rewarded video worth "x2".

#include <string>

#include "ads/Multicast.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class testReward : public Component {
  public:
    Ref<Text> cashs;

    void OnEnable() override;
    void OnDisable() override;
    void GiveReward(const std::string& token);
    // The button: a rewarded video for the token "x2".
    void Reward();

  private:
    Multicast<const std::string&>::Handle listening_ = 0;
};
