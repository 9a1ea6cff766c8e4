/*
 * Forwards playback calls on a game object to the TweenAnimation components it carries. Calls that
 * take an id pick their animations through Find, while the calls ending in All take the whole
 * list. Either way the list is gathered before the first animation is touched, and its size is the
 * return value.
 */
#include "platform/tween/TweenAnimations.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenAnimation.h"

namespace {

using Action = void (TweenAnimation::*)();

std::vector<TweenAnimation*> All(GameObject* object) {
    // Every public call passes through here before it touches the object, so a null object throws
    // before Each reads object->name for its log line.
    if (!object) throw NullReferenceError("tween animations of a null object");
    return object->GetComponents<TweenAnimation>();
}

// Runs one member function on each match. The count is of animations reached, not of those whose
// state changed: with ids "in", "in" and "out", asking for "in" returns 2.
int Each(GameObject* object, const std::string& id, Action action) {
    auto found = TweenAnimations::Find(object, id);
    if (found.empty()) Log::Debug("no tween animation '", id, "' on '", object->name, "'");
    for (TweenAnimation* a : found) (a->*action)();
    return static_cast<int>(found.size());
}

int EachOf(GameObject* object, Action action) {
    auto found = All(object);
    for (TweenAnimation* a : found) (a->*action)();
    return static_cast<int>(found.size());
}

}  // namespace

std::vector<TweenAnimation*> TweenAnimations::Find(GameObject* object, const std::string& id) {
    std::vector<TweenAnimation*> out;
    // Ids must match exactly, case included, and matches keep the order GetComponents gave.
    for (TweenAnimation* a : All(object))
        if (a->id == id) out.push_back(a);
    return out;
}

int TweenAnimations::Play(GameObject* o, const std::string& id) {
    return Each(o, id, &TweenAnimation::Play);
}
int TweenAnimations::Restart(GameObject* o, const std::string& id) {
    return Each(o, id, &TweenAnimation::Restart);
}
int TweenAnimations::Pause(GameObject* o, const std::string& id) {
    return Each(o, id, &TweenAnimation::Pause);
}
int TweenAnimations::PlayForward(GameObject* o, const std::string& id) {
    return Each(o, id, &TweenAnimation::PlayForward);
}
int TweenAnimations::PlayBackwards(GameObject* o, const std::string& id) {
    return Each(o, id, &TweenAnimation::PlayBackwards);
}
int TweenAnimations::Rewind(GameObject* o, const std::string& id) {
    return Each(o, id, &TweenAnimation::Rewind);
}
int TweenAnimations::Complete(GameObject* o, const std::string& id) {
    return Each(o, id, &TweenAnimation::Complete);
}

// Goes to Find directly instead of Each, so polling an id the object lacks returns false without a
// log line. One playing match is enough for true.
bool TweenAnimations::IsPlaying(GameObject* object, const std::string& id) {
    for (TweenAnimation* a : Find(object, id))
        if (a->isPlaying()) return true;
    return false;
}

int TweenAnimations::PlayAll(GameObject* o) {
    return EachOf(o, &TweenAnimation::Play);
}
int TweenAnimations::RestartAll(GameObject* o) {
    return EachOf(o, &TweenAnimation::Restart);
}
int TweenAnimations::PauseAll(GameObject* o) {
    return EachOf(o, &TweenAnimation::Pause);
}
int TweenAnimations::PlayForwardAll(GameObject* o) {
    return EachOf(o, &TweenAnimation::PlayForward);
}
int TweenAnimations::PlayBackwardsAll(GameObject* o) {
    return EachOf(o, &TweenAnimation::PlayBackwards);
}
int TweenAnimations::RewindAll(GameObject* o) {
    return EachOf(o, &TweenAnimation::Rewind);
}
