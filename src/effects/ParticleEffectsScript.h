#pragma once
// The scene's two celebration bursts, played by whoever wants them through `instance`.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;

class ParticleEffectsScript : public Cloneable<ParticleEffectsScript> {
  public:
    static inline Ref<ParticleEffectsScript> instance;
    // Objects carrying a ParticleBurst: the first and the second effect.
    std::vector<Ref<GameObject>> Particles;

    void Awake() override;
    void PlayParticleEffect1();
    void PlayParticleEffect2();

  private:
    void PlayParticle(int index);
};
