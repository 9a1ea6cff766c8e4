/*
 * Turns the game's tween calls into work for TweenSystem. The named calls only pick a TweenKind;
 * Start checks the object and passes the request on. Stopping, counting and lookup keep no records
 * here: they walk the tweens through ForEach and compare object, kind or id.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"

Tween::Id Tween::Start(TweenKind kind, GameObject* object, const TweenArgs& args) {
    // Null has to be ruled out first, since the next test and the log line both read through the
    // pointer.
    if (!object) throw NullReferenceError("tween on a null object");
    if (object->IsDestroyed() || !object->activeInHierarchy()) {
        Log::Debug("tween on inactive object '", object->name, "' not started");
        // Callers that keep the id must expect 0 here, meaning that no tween was made and no
        // callback will follow.
        return 0;
    }
    return TweenSystem::Add(kind, object, args);
}

Tween::Id Tween::MoveTo(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::MoveTo, o, a);
}
Tween::Id Tween::MoveBy(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::MoveBy, o, a);
}
Tween::Id Tween::ScaleTo(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::ScaleTo, o, a);
}
Tween::Id Tween::ScaleBy(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::ScaleBy, o, a);
}
Tween::Id Tween::RotateTo(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::RotateTo, o, a);
}
Tween::Id Tween::RotateBy(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::RotateBy, o, a);
}
Tween::Id Tween::PunchScale(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::PunchScale, o, a);
}
Tween::Id Tween::PunchPosition(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::PunchPosition, o, a);
}
Tween::Id Tween::PunchRotation(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::PunchRotation, o, a);
}
Tween::Id Tween::ShakePosition(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::ShakePosition, o, a);
}
Tween::Id Tween::ShakeRotation(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::ShakeRotation, o, a);
}
Tween::Id Tween::ValueTo(GameObject* o, const TweenArgs& a) {
    return Start(TweenKind::ValueTo, o, a);
}

void Tween::Stop(GameObject* object) {
    TweenSystem::ForEach([&](KeyedTween& t) {
        // Kill only raises a flag in the tween, so this callback removes nothing from the
        // collection being walked.
        if (t.object() == object) t.Kill();
    });
}

void Tween::Stop(GameObject* object, TweenKind kind) {
    TweenSystem::ForEach([&](KeyedTween& t) {
        if (t.object() == object && t.kind() == kind) t.Kill();
    });
}

void Tween::Stop(Id id) {
    TweenSystem::ForEach([&](KeyedTween& t) {
        if (t.id() == id) t.Kill();
    });
}

void Tween::StopAll() {
    TweenSystem::ForEach([](KeyedTween& t) { t.Kill(); });
}

int Tween::Count(GameObject* object) {
    // Without this, null would match tweens whose own object pointer reads null.
    if (!object) return 0;
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    TweenSystem::ForEach([&](KeyedTween& t) { n += t.object() == object; });
    return n;
}

int Tween::Count(GameObject* object, TweenKind kind) {
    if (!object) return 0;
    int n = 0;
    TweenSystem::ForEach([&](KeyedTween& t) { n += t.object() == object && t.kind() == kind; });
    return n;
}

bool Tween::IsRunning(Id id) {
    bool found = false;
    // Accumulates with |= because the walk goes on after a match; a plain assignment would let a
    // later tween overwrite it.
    TweenSystem::ForEach([&](KeyedTween& t) { found |= t.id() == id; });
    return found;
}
