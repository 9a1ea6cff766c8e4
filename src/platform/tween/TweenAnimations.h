#pragma once
// The game's handle on scene tween animations: play, restart, pause... the animations with a given
// id on one object (every one of them when several share the id), or all animations on it. Each call
// returns how many animations it reached. A null object throws NullReferenceError, like any missing
// scene reference; an id the object does not carry is logged at debug level and changes nothing.

#include <string>
#include <vector>

class GameObject;
class TweenAnimation;

class TweenAnimations {
  public:
    static std::vector<TweenAnimation*> Find(GameObject* object, const std::string& id);

    // Plays on from where they stand.
    static int Play(GameObject* object, const std::string& id);
    // From the beginning.
    static int Restart(GameObject* object, const std::string& id);
    // Holds them where they are.
    static int Pause(GameObject* object, const std::string& id);
    static int PlayForward(GameObject* object, const std::string& id);
    static int PlayBackwards(GameObject* object, const std::string& id);
    static int Rewind(GameObject* object, const std::string& id);
    static int Complete(GameObject* object, const std::string& id);
    static bool IsPlaying(GameObject* object, const std::string& id);

    static int PlayAll(GameObject* object);
    static int RestartAll(GameObject* object);
    static int PauseAll(GameObject* object);
    static int PlayForwardAll(GameObject* object);
    static int PlayBackwardsAll(GameObject* object);
    static int RewindAll(GameObject* object);
};
