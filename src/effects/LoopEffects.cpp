#include "effects/LoopEffects.h"

#include "effects/LoopingTween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

void ToAndFro::Play() {
    Drives(kRotation);
    // Starting from +angle keeps the swing on the short side of zero: an angle read back from the
    // transform is never negative, so a start at -angle would swing the long way round.
    transform->Rotate({0.f, 0.f, angle});
    LoopingTween(
        TweenKind::RotateBy, gameObject,
        {{"z", -2.f * angle}, {"time", time}, {"easetype", EaseType::easeInOutSine}, {"islocal", true}},
        LoopType::pingPong);
}

void CloudEffect::Play() {
    Drives(kPosition);
    StartCoroutine(Drift());
}

Coroutine CloudEffect::Drift() {
    const Vector3 start = transform->localPosition;
    // The first crossing is the rest of the road from `head`; each later one is the whole road.
    transform->localPosition.x = start.x + distance * head;
    Tween::MoveTo(gameObject, {{"x", start.x + distance},
                               {"time", time * (1.f - head)},
                               {"easetype", "linear"},
                               {"islocal", true}});
    co_await WaitForSeconds(time * (1.f - head));
    transform->localPosition = start;
    LoopingTween(TweenKind::MoveBy, gameObject,
                 {{"x", distance}, {"time", time}, {"easetype", EaseType::linear}, {"islocal", true}},
                 LoopType::loop);
}
