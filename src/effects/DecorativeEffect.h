#pragma once
// The base of the self-starting decorative behaviours. Each plays its effect when its object is
// first updated, and again each time the object shows after being hidden: hiding an object ends its
// tweens and sequences, so without the replay a pulsing button on a pop-up would stand still the
// second time the pop-up opens. A replay starts from the pose the object had at its first start, so
// a pulse stopped half-way does not grow on from there; only what the effect itself drives is put
// back, so a scene that moved or recoloured the object while it was hidden keeps its change.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The alpha of the object's sprite renderer or, failing that, of its UI graphic (1 without either).
float EffectAlpha(GameObject* object);
// Sets that alpha, keeping the colour: the effects' art is white, and a tinted label keeps its tint.
void SetEffectAlpha(GameObject* object, float alpha);

class DecorativeEffect : public Component {
  public:
    DecorativeEffect() = default;
    // A copy (Instantiate) has not played yet: it keeps the pose of wherever its copy is placed.
    DecorativeEffect(const DecorativeEffect& other) : Component(other) {}

    void Start() override;
    void OnEnable() override;

  protected:
    enum Channel { kPosition = 1, kRotation = 2, kScale = 4, kAlpha = 8 };
    // Starts the effect's tweens or sequence on the object; it begins by naming what it drives.
    virtual void Play() = 0;
    void Drives(int channels) { drives_ = channels; }

  private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        float alpha = 1.f;
    };
    Pose rest_;
    int drives_ = 0;
    bool played_ = false;
};
