#pragma once
// Decorative behaviours that play a timed sequence of tweens on their own object. Each starts by
// itself when its object is first updated (RotateEffect: whenever it is enabled) and stops with it.

#include "effects/DecorativeEffect.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"

// A pop-up badge: appears small, stays about 2.6 s, shrinks away and deactivates its object.
class ScaleEffect : public Cloneable<ScaleEffect, DecorativeEffect> {
  public:
    void Play() override;

  private:
    Coroutine Show();
};

// The title: fades in after a second, stretches with a spring, then rocks gently for ever.
class AnimateTitleEffect : public Cloneable<AnimateTitleEffect, DecorativeEffect> {
  public:
    void Play() override;

  private:
    Coroutine Animate();
    void Rock();
};

// The play button's wobble: spins fast, then slowly, one way then the other, and again.
class PlayButtonRotateEffect : public Cloneable<PlayButtonRotateEffect, DecorativeEffect> {
  public:
    void Play() override;

  private:
    Coroutine Wobble();
};

// A conveyor belt of two pieces sliding out one after the other.
class MoveSprite : public Cloneable<MoveSprite, DecorativeEffect> {
  public:
    Ref<GameObject> ElectricBelt[2];
    void Play() override;

  private:
    Coroutine Run();
};

struct ObjectRotationVariables {
    float RotationAxisValue = 10.f;
    float Time_ToReturnNewPosition = 0.3f;
    EaseType Easetype = EaseType::easeOutQuad;
    float RotationAxisValue_OriginalPosition = 0.f;
    float Time_ToReturnOriginalPosition = 0.3f;
};

// Turns to an angle and back each time it is enabled.
class RotateEffect : public Cloneable<RotateEffect> {
  public:
    ObjectRotationVariables RotationVariables;
    void OnEnable() override;

  private:
    void ReturnToOriginal();
};
