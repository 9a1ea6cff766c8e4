/*
 * Stores the options of a tween request as a short list of lower-cased keys with typed values, and
 * reads them back by type. Set and Find both lower the key before comparing, which is what makes
 * lookups ignore case. The typed readers share one pattern: an absent key silently gives the
 * default, and an unsuitable type gives it after a log through WrongType.
 */
#include "platform/tween/TweenArgs.h"

#include <cctype>

#include "platform/core/Log.h"

namespace {

std::string Lower(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    // The cast matters because char may be signed, and std::tolower is undefined for negative
    // values other than EOF.
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

TweenArg::TweenArg(Object* v) : value_(Ref<Object>(v)) {}

const char* TweenArg::TypeName() const {
    // Indexed by the variant's active alternative, so the order must follow Value in the header:
    // index 3 is Vector3 and gives "vector", and the four callable kinds at 7 to 10 share
    // "action".
    static const char* const names[] = {"number", "flag",   "text",   "vector", "easing", "loop type",
                                        "object", "action", "action", "action", "action"};
    return names[value_.index()];
}

TweenArgs::TweenArgs(std::initializer_list<std::pair<std::string, TweenArg>> entries) {
    // Going through Set keeps keys unique: {"x", 1} followed by {"X", 2} leaves one entry, "x"
    // with 2.
    for (auto& [key, value] : entries) Set(key, value);
}

void TweenArgs::Set(const std::string& key, TweenArg value) {
    std::string lower = Lower(key);
    for (auto& e : entries_)
        if (e.first == lower) {
            e.second = std::move(value);
            return;
        }
    entries_.emplace_back(std::move(lower), std::move(value));
}

// The pointer leads into entries_, so a later Set that adds a key can invalidate it.
const TweenArg* TweenArgs::Find(const std::string& key) const {
    std::string lower = Lower(key);
    for (auto& e : entries_)
        if (e.first == lower) return &e.second;
    return nullptr;
}

void TweenArgs::WrongType(const std::string& key, const TweenArg& value, const char* wanted) const {
    // The log key joins key and held type, so "time" given as text and later as a flag is reported
    // for each.
    Log::WarnOnce("tween-type|" + Lower(key) + "|" + value.TypeName(),
                  "tween key '" + key + "' wants a " + wanted + ", not a " + value.TypeName() + "; ignored");
}

std::optional<float> TweenArgs::Number(const std::string& key) const {
    const TweenArg* v = Find(key);
    if (!v) return std::nullopt;
    if (const float* f = v->AsNumber()) return *f;
    WrongType(key, *v, "number");
    return std::nullopt;
}

bool TweenArgs::Flag(const std::string& key, bool fallback) const {
    const TweenArg* v = Find(key);
    if (!v) return fallback;
    if (const bool* b = v->As<bool>()) return *b;
    // Numbers also serve as flags: 0 is false, anything else true.
    if (const float* f = v->AsNumber()) return *f != 0;
    WrongType(key, *v, "flag");
    return fallback;
}

std::optional<Vector3> TweenArgs::Vector(const std::string& key) const {
    const TweenArg* v = Find(key);
    if (!v) return std::nullopt;
    if (const Vector3* p = v->As<Vector3>()) return *p;
    // A single number spreads over the axes, so 2 reads as (2, 2, 2).
    if (const float* f = v->AsNumber()) return Vector3(*f, *f, *f);
    WrongType(key, *v, "vector");
    return std::nullopt;
}

EaseType TweenArgs::Ease(const std::string& key, EaseType fallback) const {
    const TweenArg* v = Find(key);
    if (!v) return fallback;
    if (const EaseType* e = v->As<EaseType>()) return *e;
    EaseType parsed;
    if (const std::string* name = v->As<std::string>()) {
        if (Easing::Parse(*name, parsed)) return parsed;
        Log::WarnOnce("tween-ease|" + *name,
                      "unknown easing '" + *name + "'; using " + Easing::Name(fallback));
        return fallback;
    }
    WrongType(key, *v, "easing name");
    return fallback;
}

LoopType TweenArgs::Loop(const std::string& key, LoopType fallback) const {
    const TweenArg* v = Find(key);
    if (!v) return fallback;
    if (const LoopType* l = v->As<LoopType>()) return *l;
    LoopType parsed;
    if (const std::string* name = v->As<std::string>()) {
        if (TweenTiming::ParseLoopType(*name, parsed)) return parsed;
        Log::WarnOnce("tween-loop|" + *name, "unknown loop type '" + *name + "'; no looping");
        return fallback;
    }
    WrongType(key, *v, "loop type");
    return fallback;
}

bool TweenArgs::TargetAlive(const std::string& key) const {
    const TweenArg* v = Find(key);
    if (!v) return true;
    // The reference tests false for a null or destroyed object. A value that is no object at all
    // is logged and counts as alive.
    if (const Ref<Object>* r = v->As<Ref<Object>>()) return static_cast<bool>(*r);
    WrongType(key, *v, "scene object");
    return true;
}
