/*
 * Keeps one current state and moves between states through Play, which is reached from outside,
 * from Update's transitions or from EnterDefault. Play pauses what the old state ran and restarts
 * what the new one lists. Bool parameters are only stored by SetBool; they take effect when Update
 * next compares them with the transitions.
 */
#include "platform/tween/Animator.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenAnimation.h"

const Animator::State* Animator::FindState(const std::string& name) const {
    for (const State& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<TweenAnimation*> Animator::AnimationsOf(const State& state) const {
    std::vector<TweenAnimation*> out;
    if (!state.tweenIds.empty())
        for (TweenAnimation* a : gameObject->GetComponentsInChildren<TweenAnimation>(true))
            if (std::find(state.tweenIds.begin(), state.tweenIds.end(), a->id) != state.tweenIds.end())
                out.push_back(a);
    // References that no longer resolve are skipped.
    for (const Ref<TweenAnimation>& r : state.animations)
        if (TweenAnimation* a = r.get()) out.push_back(a);
    return out;
}

void Animator::Play(const std::string& name) {
    const State* next = FindState(name);
    if (!next) {
        Log::WarnOnce("animator-state|" + gameObject->name + "|" + name,
                      "animator on '" + gameObject->name + "' has no state '" + name + "'");
        return;
    }
    // Collected before anything is paused, so animations shared by both states go straight to
    // Restart. Replaying the current state therefore pauses nothing.
    std::vector<TweenAnimation*> entering = AnimationsOf(*next);
    if (const State* previous = FindState(current_))
        for (TweenAnimation* a : AnimationsOf(*previous))
            if (std::find(entering.begin(), entering.end(), a) == entering.end()) a->Pause();
    // Set before onEnter runs, so a Play made inside that action leaves from this state.
    current_ = name;
    for (TweenAnimation* a : entering) a->Restart();
    if (next->onEnter) Engine::Guard(this, "animator state enter", next->onEnter);
}

void Animator::SetBool(const std::string& parameter, bool value) {
    parameters_[parameter] = value;
}

bool Animator::GetBool(const std::string& parameter) const {
    // Uses find, because operator[] would insert the missing parameter and is not allowed in a
    // const method.
    auto it = parameters_.find(parameter);
    return it != parameters_.end() && it->second;
}

void Animator::EnterDefault() {
    if (states.empty()) return;
    Play(defaultState.empty() ? states.front().name : defaultState);
}

void Animator::OnEnable() {
    // With no current state, Play has nothing to pause. If no state can be entered, the name stays
    // empty and Start tries again.
    current_.clear();
    EnterDefault();
}

// Covers an animator added before its states were filled in (outside a build scope).
void Animator::Start() {
    if (current_.empty()) EnterDefault();
}

void Animator::Update() {
    for (const Transition& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        // Skipping the current state keeps a from-any transition from restarting its target every
        // frame while the parameter holds.
        if (t.to == current_ || GetBool(t.parameter) != t.value) continue;
        Play(t.to);
        return;  // one step a frame, like a state machine tick
    }
}

void Animator::OnDisable() {
    if (const State* s = FindState(current_))
        for (TweenAnimation* a : AnimationsOf(*s)) a->Pause();
}
