#pragma once
// Moves the guess's stirring stick: while a finger is down on the play area its tip sits under the
// finger (kept inside the slime), leaning with the stir; once the finger lifts it eases back to
// its place beside the bowl.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class StirringStick : public Cloneable<StirringStick> {
  public:
    Vector3 restPosition;
    Vector3 slimeCenter;
    float slimeRadius = 2.f;  // world units the tip may go from the centre
    float returnRate = 8.f;   // share of the way back covered per second, roughly

    void Start() override;
    void Update() override;

  private:
    float lean_ = 0.f;
    float lastX_ = 0.f;
};
