#pragma once
// A small state machine that plays tween animations: named states, bool parameters and transitions
// between states when a parameter takes a value. Entering a state restarts its animations (found by
// id on this object and its children, or given directly) and runs its enter action; leaving it
// pauses them. The default state (the first one unless named) is entered whenever the animator is
// enabled. Transitions are checked once a frame, in Update, so a bool set by a pointer callback moves
// the machine in the same frame.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class TweenAnimation;

class Animator : public Cloneable<Animator> {
  public:
    struct State {
        std::string name;
        std::vector<std::string> tweenIds;            // animations on this object or its children
        std::vector<Ref<TweenAnimation>> animations;  // more animations, anywhere
        std::function<void()> onEnter;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::string parameter;
        bool value = true;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    // Enters `state` now (again from the start if it is the current one). An unknown name is logged
    // once and changes nothing.
    void Play(const std::string& state);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;  // false when never set
    const std::string& currentState() const { return current_; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    const State* FindState(const std::string& name) const;
    std::vector<TweenAnimation*> AnimationsOf(const State& state) const;
    void EnterDefault();

    std::map<std::string, bool> parameters_;
    std::string current_;
};
