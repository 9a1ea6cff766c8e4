#pragma once
// The shape every endless decoration shares: a keyed tween that never completes, either swinging
// back over its way (pingPong: a breath, a rock, a bob) or starting again from where it began
// (loop: a turn, a drift, a repeated punch). The effect gives what moves, how far, how fast and
// with which easing; the loop type is the one key added here, so each effect's Play reads as its
// motion alone.

#include "platform/tween/Tween.h"

// A tween of `kind` on `object` that repeats for ever as `repeat` says.
Tween::Id LoopingTween(TweenKind kind, GameObject* object, TweenArgs args, LoopType repeat);

// Scales to (x, y) and back for ever, one way every `seconds`.
Tween::Id PingPongScale(GameObject* object, float x, float y, float seconds, EaseType ease);
