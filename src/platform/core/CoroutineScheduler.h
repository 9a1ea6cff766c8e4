#pragma once
// Runs the game's timed sequences and delayed calls on the game clock (see Coroutine.h for the
// mechanism). Internal to the engine; components use StartCoroutine and Invoke.

#include <functional>

#include "platform/core/Coroutine.h"

class Component;

class CoroutineScheduler {
  public:
    static void Start(Component* owner, Coroutine routine);
    static void StopAll(const Component* owner);
    static void Invoke(Component* owner, std::function<void()> action, float delaySeconds);
    static void CancelInvoke(const Component* owner);
    static bool IsInvoking(const Component* owner);
    // Resumes sequences whose wait (seconds, next frame, condition) is over, then due Invokes.
    static void RunDue();
    // Resumes sequences waiting for the end of this frame.
    static void RunEndOfFrame();
    static void Clear();
    static int RunningCount();
};
