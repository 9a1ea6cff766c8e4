#pragma once
// Tween animations described in one statement. A TweenDef names only what differs from the
// defaults, with designated initialisers in the order of the fields:
//
//     AddTween(badge, {.id = "In", .kind = TweenAnimationKind::Scale, .from = Vector3{0.6f, 0.6f, 1},
//                      .to = {1, 1, 1}, .seconds = 0.8f, .ease = EaseType::easeOutBack});
//
// and the animations scenes play by id (a squish, a slide, a grow) are one call each. Idle loops
// that start by themselves (pulses, rocking, fades) are the decorative effects in effects/.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenAnimation.h"

namespace SceneKit {

struct TweenDef {
    std::string id{};
    TweenAnimationKind kind = TweenAnimationKind::LocalMove;
    // The start; without one the animation starts from where the object stands when it first moves.
    std::optional<Vector3> from{};
    Vector3 to{};
    bool relative = false;  // `to` is an offset from the start
    float seconds = 1.f;
    float delay = 0.f;
    EaseType ease = EaseType::easeOutQuad;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::loop;
    bool autoPlay = true;
    bool autoKill = false;
    std::function<void()> onComplete{};
    std::function<void(float)> setValue{};  // for TweenAnimationKind::Value
};

TweenAnimation* AddTween(GameObject* object, const TweenDef& def);

// Endless squash and stretch to `squash` (x wider, y shorter) and back: a slime bouncing on the spot.
TweenAnimation* Squish(GameObject* object, Vector2 squash, float seconds, const std::string& id = "Squish",
                       bool autoPlay = true);
// A slide away by `offset` from wherever the object stands, played later by id (eases in, with a
// small wind-up).
TweenAnimation* SlideBy(GameObject* object, const std::string& id, Vector3 offset, float seconds,
                        float delay = 0.f);
// A slide from `from` to `to` (local positions), played later by id (eases out, with a small
// overshoot).
TweenAnimation* SlideIn(GameObject* object, const std::string& id, Vector3 from, Vector3 to, float seconds,
                        float delay = 0.f);
// Grows from `fromScale` to full size with a small overshoot.
TweenAnimation* GrowIn(GameObject* object, const std::string& id, float fromScale, float seconds,
                       bool autoPlay = true);
// Hands `setValue` a value from 0 to 1, linearly, over `seconds`.
TweenAnimation* Ramp(GameObject* object, const std::string& id, float seconds,
                     std::function<void(float)> setValue);

}  // namespace SceneKit
