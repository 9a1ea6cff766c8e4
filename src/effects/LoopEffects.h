#pragma once
// Looping decorations whose axis, size and pace the scene chooses: a rock to and fro and a drift
// across the screen. Like the other behaviours they start by themselves and stop with their object;
// distances are in the units of the object's parent (reference pixels on a canvas).

#include "effects/DecorativeEffect.h"

// Rocks about z from +`angle` to -`angle` and back, eased at both ends, for ever: a title, a ribbon
// or a character swaying on the spot.
class ToAndFro : public Cloneable<ToAndFro, DecorativeEffect> {
  public:
    float angle = 3.f;
    float time = 1.6f;  // seconds for one swing
    ToAndFro() = default;
    ToAndFro(float degrees, float seconds) : angle(degrees), time(seconds) {}
    void Play() override;
};

// Drifts by `distance` along x over `time` seconds at an even pace, then starts again from where it
// began: a cloud that leaves one side of the sky while the next enters from the other.
class CloudEffect : public Cloneable<CloudEffect, DecorativeEffect> {
  public:
    float distance = 1000.f;
    float time = 40.f;
    // How far along its road the cloud starts, 0..1, so clouds of one sky are not in step.
    float head = 0.f;
    CloudEffect() = default;
    CloudEffect(float across, float seconds, float startAlong)
        : distance(across), time(seconds), head(startAlong) {}
    void Play() override;

  private:
    Coroutine Drift();
};
