#include "effects/ParticleEffectsScript.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/tween/ParticleBurst.h"

void ParticleEffectsScript::Awake() {
    instance = this;
}

void ParticleEffectsScript::PlayParticleEffect1() {
    PlayParticle(0);
}

void ParticleEffectsScript::PlayParticleEffect2() {
    PlayParticle(1);
}

void ParticleEffectsScript::PlayParticle(int index) {
    // A missing entry or a destroyed object throws, which aborts only this call.
    const Ref<GameObject>& holder = At(Particles, index);
    if (auto* burst = holder->GetComponent<ParticleBurst>()) burst->Play();
}
