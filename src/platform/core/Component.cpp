/*
 * Passes a component's timed work and enable changes on to the engine, using the component's own
 * address as the key under which CoroutineScheduler files its sequences and delayed calls.
 */
#include "platform/core/Component.h"

#include "platform/core/CoroutineScheduler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

Component::~Component() {
    // The engine and the scheduler hold raw pointers to this component, so they have to blank or
    // cancel them before its memory goes.
    Engine::ForgetComponent(this);
}

const std::string& Component::name() const {
    static const std::string none;
    return gameObject ? gameObject->name : none;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake only the flag changes; ActivateNew reads it later to decide on OnEnable.
    if (!awoken_ || destroyed_ || !gameObject->activeInHierarchy()) return;
    if (on)
        Engine::Guard(this, "OnEnable", [&] { OnEnable(); });
    else
        Engine::Guard(this, "OnDisable", [&] { OnDisable(); });
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject && gameObject->activeInHierarchy();
}

void Component::StartCoroutine(Coroutine routine) {
    // Like a phone engine, a sequence cannot start on an inactive object.
    if (!gameObject || !gameObject->activeInHierarchy() || destroyed_) return;
    CoroutineScheduler::Start(this, std::move(routine));
}

void Component::StopAllCoroutines() {
    CoroutineScheduler::StopAll(this);
}

void Component::Invoke(std::function<void()> action, float delaySeconds) {
    CoroutineScheduler::Invoke(this, std::move(action), delaySeconds);
}

void Component::CancelInvoke() {
    CoroutineScheduler::CancelInvoke(this);
}

bool Component::IsInvoking() const {
    return CoroutineScheduler::IsInvoking(this);
}
