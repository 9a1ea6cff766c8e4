#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenAnimation.h"

namespace {
std::weak_ptr<int> hookToken;
Tween::Id nextId = 1;
}  // namespace

// Both lists outlive every static: a scene torn down during program exit still unregisters safely.
std::vector<std::unique_ptr<KeyedTween>>& TweenSystem::Keyed() {
    static auto* list = new std::vector<std::unique_ptr<KeyedTween>>;
    return *list;
}

std::vector<TweenAnimation*>& TweenSystem::Animations() {
    static auto* list = new std::vector<TweenAnimation*>;
    return *list;
}

void TweenSystem::EnsureInstalled() {
    if (!hookToken.expired()) return;
    auto token = std::make_shared<int>(0);
    hookToken = token;
    Keyed().clear();  // their objects went with the shutdown
    Engine::AddHook(FramePhase::Tweens, [token] { Step(Time::deltaTime); });
}

Tween::Id TweenSystem::Add(TweenKind kind, GameObject* object, const TweenArgs& args) {
    EnsureInstalled();
    Tween::Id id = nextId++;
    Keyed().push_back(std::make_unique<KeyedTween>(id, kind, object, args));
    return id;
}

void TweenSystem::Register(TweenAnimation* animation) {
    EnsureInstalled();
    Animations().push_back(animation);
}

void TweenSystem::Unregister(TweenAnimation* animation) {
    auto& list = Animations();
    std::replace(list.begin(), list.end(), animation, static_cast<TweenAnimation*>(nullptr));
}

void TweenSystem::StopConflicts(const KeyedTween& starter) {
    for (auto& t : Keyed())
        if (t.get() != &starter && !t->dead() && t->started() && t->kind() == starter.kind() &&
            t->object() == starter.object())
            t->Kill();
}

void TweenSystem::Step(double dt) {
    auto& keyed = Keyed();
    // Tweens made by callbacks during this step wait for the next frame; indices stay valid when the
    // list grows, and each tween lives in its own allocation.
    size_t count = keyed.size();
    for (size_t i = 0; i < count; ++i) {
        KeyedTween& t = *keyed[i];
        bool wasStarted = t.started();
        t.Step(dt);
        if (!wasStarted && t.started()) StopConflicts(t);
    }
    keyed.erase(std::remove_if(keyed.begin(), keyed.end(), [](auto& t) { return t->dead(); }), keyed.end());

    auto& animations = Animations();
    size_t animationCount = animations.size();
    for (size_t i = 0; i < animationCount; ++i)
        if (TweenAnimation* a = animations[i]) a->Advance(dt);
    animations.erase(std::remove(animations.begin(), animations.end(), nullptr), animations.end());
}
