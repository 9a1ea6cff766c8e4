#pragma once
// The key-value table of a tween request, written as an initializer list:
//
//   Tween::MoveTo(obj, {{"x", 0.f}, {"time", 1.f}, {"easetype", "linear"},
//                       {"oncomplete", [this] { ShowQuestMainMenu(); }}});
//
// Keys are matched ignoring case ("easetype" and "easeType" are one key). A value is a number, a
// flag, a text, a vector, an easing or loop type, an object (the "...target" keys) or a callable:
// no arguments, or one float or Vector3 (the current value, for "onupdate"), or one TweenArg (the
// matching "...params" value). A "...target" is the scene object or component the callback belongs
// to: once it is destroyed the callback is skipped. A value of the wrong type is logged once and the
// key's default used.

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenTiming.h"

class TweenArg {
  public:
    using Action = std::function<void()>;
    using FloatAction = std::function<void(float)>;
    using VectorAction = std::function<void(Vector3)>;
    using ParamAction = std::function<void(const TweenArg&)>;

    TweenArg(float v) : value_(v) {}
    TweenArg(double v) : value_(static_cast<float>(v)) {}
    TweenArg(int v) : value_(static_cast<float>(v)) {}
    TweenArg(bool v) : value_(v) {}
    TweenArg(const char* v) : value_(std::string(v ? v : "")) {}
    TweenArg(std::string v) : value_(std::move(v)) {}
    TweenArg(Vector3 v) : value_(v) {}
    TweenArg(Vector2 v) : value_(Vector3(v)) {}
    TweenArg(EaseType v) : value_(v) {}
    TweenArg(LoopType v) : value_(v) {}
    TweenArg(Object* v);  // a scene object or a component
    // Any callable; its signature decides which kind of callback it is.
    template <class F>
    requires(!std::convertible_to<F, std::string> && !std::convertible_to<F, Object*> &&
             (std::invocable<F&> || std::invocable<F&, float> || std::invocable<F&, Vector3> ||
              std::invocable<F&, const TweenArg&>)) TweenArg(F f)
        : value_(Wrap(std::move(f))) {}

    template <class T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }
    // Numbers come as float whichever number type was written.
    const float* AsNumber() const { return As<float>(); }
    // What the value holds, for log lines ("number", "text", ...).
    const char* TypeName() const;

  private:
    using Value = std::variant<float, bool, std::string, Vector3, EaseType, LoopType, Ref<Object>, Action,
                               FloatAction, VectorAction, ParamAction>;
    template <class F>
    static Value Wrap(F f) {
        if constexpr (std::invocable<F&>)
            return Action(std::move(f));
        else if constexpr (std::invocable<F&, float>)
            return FloatAction(std::move(f));
        else if constexpr (std::invocable<F&, Vector3>)
            return VectorAction(std::move(f));
        else
            return ParamAction(std::move(f));
    }
    Value value_;
};

class TweenArgs {
  public:
    TweenArgs() = default;
    TweenArgs(std::initializer_list<std::pair<std::string, TweenArg>> entries);

    // Adds a key or replaces its value.
    void Set(const std::string& key, TweenArg value);
    const TweenArg* Find(const std::string& key) const;
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    const std::vector<std::pair<std::string, TweenArg>>& entries() const { return entries_; }

    // Typed reads: nullopt (or the default) when the key is absent or holds another type (logged).
    std::optional<float> Number(const std::string& key) const;
    float Number(const std::string& key, float fallback) const { return Number(key).value_or(fallback); }
    bool Flag(const std::string& key, bool fallback) const;
    // A vector, or a number meaning the same value on every axis.
    std::optional<Vector3> Vector(const std::string& key) const;
    EaseType Ease(const std::string& key, EaseType fallback) const;
    LoopType Loop(const std::string& key, LoopType fallback) const;
    // False when a "...target" key names an object or component that no longer exists (or none).
    // True when the key is absent.
    bool TargetAlive(const std::string& key) const;

  private:
    void WrongType(const std::string& key, const TweenArg& value, const char* wanted) const;
    std::vector<std::pair<std::string, TweenArg>> entries_;  // keys lower-cased
};
