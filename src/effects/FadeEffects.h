#pragma once
// Fades and blinks of a white sprite or UI image. A fade waits, then steps the alpha every 0.05 s
// until it reaches its limit; the test comes before each step, so a fade that starts at its limit
// ends at once and one that oversteps stops at the next test, past the limit.

#include "effects/DecorativeEffect.h"

class FadeEffect : public DecorativeEffect {
  public:
    void Play() override;

  protected:
    // `startClear`: the object turns transparent at start; otherwise it fades from where it is.
    FadeEffect(float waitSeconds, float step, bool startClear)
        : waitSeconds_(waitSeconds), step_(step), startClear_(startClear) {}

  private:
    Coroutine Fade();
    float waitSeconds_;
    float step_;  // signed: positive fades in to 1, negative fades out to 0
    bool startClear_;
};

// Fades in from transparent after a second, 0.03 a step.
class FadeColorEffect : public FadeEffect {
  public:
    FadeColorEffect() : FadeEffect(1.f, 0.03f, true) {}
};
// A slower fade in, 0.01 a step, for the marshmallow toppings.
class FadeOnMarshmellows : public FadeEffect {
  public:
    FadeOnMarshmellows() : FadeEffect(1.f, 0.01f, true) {}
};
class FadeOnSprite : public FadeEffect {
  public:
    FadeOnSprite() : FadeEffect(1.f, 0.03f, true) {}
};
// Fades out after a second, 0.03 a step.
class FadeOffColorEffect : public FadeEffect {
  public:
    FadeOffColorEffect() : FadeEffect(1.f, -0.03f, false) {}
};
class FadeOffMarshmellows : public FadeEffect {
  public:
    FadeOffMarshmellows() : FadeEffect(1.f, -0.01f, false) {}
};
class FadeOffColorEffectSprite : public FadeEffect {
  public:
    FadeOffColorEffectSprite() : FadeEffect(0.8f, -0.03f, false) {}
};

// Switches its image between transparent and opaque white for ever.
class BlinkEffectCanvas : public Cloneable<BlinkEffectCanvas, DecorativeEffect> {
  public:
    float BlinktimeOff = 0.4f;
    float BlinktimeOn = 0.6f;
    void Play() override;

  private:
    Coroutine Blink();
};
