#pragma once
// The buzz of a step well done: two bursts of short pulses, 0.03 s apart for about a second each,
// with 0.4 s of rest between them. Started by its owner with StartCoroutine(VibrationBursts()), so
// it stops with the owner.

#include "platform/core/Coroutine.h"

Coroutine VibrationBursts();
