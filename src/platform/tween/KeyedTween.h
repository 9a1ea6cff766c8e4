#pragma once
// One running keyed tween: its request, its clock and the values it found when it started.
// Internal to the tween service; the game uses Tween.h.

#include <random>
#include <string>

#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperty.h"

class GameObject;

class KeyedTween {
  public:
    KeyedTween(Tween::Id id, TweenKind kind, GameObject* object, const TweenArgs& args);

    // Advances the tween by `dt` seconds of game time: waits out the delay, starts, applies the
    // value, and completes. A tween whose object is gone or inactive ends silently.
    void Step(double dt);
    // Ends the tween where it stands, with no callbacks.
    void Kill() { dead_ = true; }

    bool dead() const { return dead_; }
    bool started() const { return started_; }
    Tween::Id id() const { return id_; }
    TweenKind kind() const { return kind_; }
    GameObject* object() const { return object_.get(); }

  private:
    void ReadRequest();
    void Begin();
    Vector3 EndValue(Vector3 start) const;
    Vector3 AxisValues(Vector3 fallback, const char* vectorKey) const;
    double DurationBySpeed() const;
    void Apply(float t);
    void Call(const std::string& key, const TweenArg* value = nullptr);

    Tween::Id id_;
    TweenKind kind_;
    Ref<GameObject> object_;
    std::string objectName_;
    TweenArgs args_;
    TweenProperty property_ = TweenProperty::None;
    TweenMotion motion_ = TweenMotion::Ease;
    EaseType ease_ = EaseType::easeOutExpo;
    LoopType loop_ = LoopType::none;
    double duration_ = 1, delay_ = 0, clock_ = 0;
    float speed_ = 0;           // > 0: the duration comes from the distance at start
    Vector3 start_, target_;    // target: the end value, or the amount of a punch or shake
    bool scalarValue_ = false;  // ValueTo between numbers
    bool started_ = false, dead_ = false;
    std::mt19937 rng_;
};
