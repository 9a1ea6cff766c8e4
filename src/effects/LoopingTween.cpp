/*
 * Starts tweens that repeat without end, by adding the loop type to the caller's keys and handing
 * them to Tween::Start.
 */
#include "effects/LoopingTween.h"

Tween::Id LoopingTween(TweenKind kind, GameObject* object, TweenArgs args, LoopType repeat) {
    args.Set("looptype", repeat);
    return Tween::Start(kind, object, args);
}

Tween::Id PingPongScale(GameObject* object, float x, float y, float seconds, EaseType ease) {
    return LoopingTween(TweenKind::ScaleTo, object,
                        {{"x", x}, {"y", y}, {"time", seconds}, {"easetype", ease}}, LoopType::pingPong);
}
