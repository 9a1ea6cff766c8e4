#pragma once
// Decorative behaviours that each start one keyed tween on their own object when it is first
// updated. The tweens die with the object, so nothing has to stop them. Fields are the values a
// scene sets; the rest of every motion is fixed here.

#include "effects/DecorativeEffect.h"
#include "platform/core/Math.h"
#include "platform/tween/Easing.h"

// The play button's breathing: scale to 1.06 and back every half second.
class PlayButtonTween : public Cloneable<PlayButtonTween, DecorativeEffect> {
  public:
    void Play() override;
};

// A slow squeeze to 0.85 and back, for secondary buttons.
class ButtonSimpleEffect : public Cloneable<ButtonSimpleEffect, DecorativeEffect> {
  public:
    void Play() override;
};

// A barely visible throb: 0.01 above the scale the object had at start.
class ScaleContinuousEffect : public Cloneable<ScaleContinuousEffect, DecorativeEffect> {
  public:
    void Play() override;
};

// A springy throb 0.05 above the starting scale, for an aim or a target.
class scaleAim : public Cloneable<scaleAim, DecorativeEffect> {
  public:
    void Play() override;
};

// Arrows pulse to the scale the scene gives them.
class ArrowScaleEffect : public Cloneable<ArrowScaleEffect, DecorativeEffect> {
  public:
    float localScale_X = 1.2f;
    float localScale_Y = 1.2f;
    float time = 0.5f;
    void Play() override;
};

// Shop and list items pulse to one uniform scale.
class ItemsScaleEffect : public Cloneable<ItemsScaleEffect, DecorativeEffect> {
  public:
    float ScaleMyObjectTo = 1.1f;
    float Time_ScaleMyOject = 0.8f;
    ItemsScaleEffect() = default;
    ItemsScaleEffect(float scaleTo, float seconds) : ScaleMyObjectTo(scaleTo), Time_ScaleMyOject(seconds) {}
    void Play() override;
};

// A repeated punch of the scale.
class punchScale : public Cloneable<punchScale, DecorativeEffect> {
  public:
    float x = 0.2f;
    float y = 0.2f;
    float time = 1.f;
    void Play() override;
};

// A cloud drifting across the sky to x 12.78 in half a minute.
class CloudMovement : public Cloneable<CloudMovement, DecorativeEffect> {
  public:
    void Play() override;
};

// Bobs up one unit and back, after `delay` (so a group of objects does not bob in step).
class AmbientMovement : public Cloneable<AmbientMovement, DecorativeEffect> {
  public:
    float delay = 0.f;
    void Play() override;
};

// Rises two units once.
class MoveByEffect : public Cloneable<MoveByEffect, DecorativeEffect> {
  public:
    void Play() override;
};

// Drops to y 0 after four seconds.
class MoveToEffect : public Cloneable<MoveToEffect, DecorativeEffect> {
  public:
    void Play() override;
};

// Tilts 8 degrees, then swings to -17 degrees and back at 20 degrees a second.
class Rotation : public Cloneable<Rotation, DecorativeEffect> {
  public:
    void Play() override;
};

// Turns for ever, clockwise, at 65 degrees a second.
class RotationAnim : public Cloneable<RotationAnim, DecorativeEffect> {
  public:
    void Play() override;
};

// Swings 150 degrees and back over ten seconds.
class RotateByEffect : public Cloneable<RotateByEffect, DecorativeEffect> {
  public:
    void Play() override;
};

// A prize wheel turning to the angle the scene gives.
class WheelRotation : public Cloneable<WheelRotation, DecorativeEffect> {
  public:
    float zAxis = -720.f;
    float speed = 360.f;
    EaseType easeType = EaseType::easeOutQuad;
    void Play() override;
};

// A basket that shakes its angle once when it appears.
class BasketEffect : public Cloneable<BasketEffect, DecorativeEffect> {
  public:
    void Play() override;
};

// Shakes the main camera up and down a little, one second after it appears (a win's thump).
class ShakeEffect : public Cloneable<ShakeEffect, DecorativeEffect> {
  public:
    void Play() override;
};

// Bounces to full size after `DelayTime` and clicks when it lands.
class ScaleAndSoundEffect : public Cloneable<ScaleAndSoundEffect, DecorativeEffect> {
  public:
    float DelayTime = 0.f;
    void Play() override;
};
