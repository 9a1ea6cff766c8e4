#pragma once
// The tween service's runner: the list of keyed tweens and the live scene tween animations, stepped
// once a frame in the engine's tween phase. It installs its frame hook on first use and again after
// an engine shutdown (which drops every hook): the hook holds a token whose expiry tells us so.
// Internal; the game uses Tween.h and TweenAnimations.h.

#include <memory>
#include <vector>

#include "platform/tween/KeyedTween.h"

class TweenAnimation;

class TweenSystem {
  public:
    // Makes sure the frame hook is in place (dropping tweens left over from before a shutdown).
    static void EnsureInstalled();
    static Tween::Id Add(TweenKind kind, GameObject* object, const TweenArgs& args);
    // Live keyed tweens (stopped ones are skipped).
    template <class F>
    static void ForEach(F&& f) {
        for (auto& t : Keyed())
            if (!t->dead()) f(*t);
    }

    static void Register(TweenAnimation* animation);
    static void Unregister(TweenAnimation* animation);

    // One frame: keyed tweens in the order they were made, then the scene animations.
    static void Step(double dt);

  private:
    static std::vector<std::unique_ptr<KeyedTween>>& Keyed();
    static std::vector<TweenAnimation*>& Animations();
    static void StopConflicts(const KeyedTween& starter);
};
