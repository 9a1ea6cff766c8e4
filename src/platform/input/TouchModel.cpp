/*
 * Keeps one slot per finger and turns raw events into per-frame touches and a primary pointer.
 * BeginFrame must run before a frame's events, since it drops finished fingers and resets phases,
 * deltas and flags. Apply then routes each event to Begin, Move or End, and its result tells the
 * caller whether to keep the event for the next frame. Publish copies the slots to the list that
 * callers read.
 */
#include "platform/input/TouchModel.h"

#include <algorithm>

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "canceled";
    }
    return "?";
}

namespace {
bool Finished(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
}  // namespace

void TouchModel::BeginFrame() {
    slots_.erase(
        std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return Finished(s.touch.phase); }),
        slots_.end());
    for (Slot& s : slots_) {
        s.touch.phase = TouchPhase::Stationary;
        s.touch.deltaPosition = {};
        s.frameStart = s.touch.position;
        s.changed = false;
    }
    // The primary id survives the release frame so that its position stays available. Fingers
    // already down are not promoted; the next new press becomes primary.
    if (pointerUp_) primary_ = -1;
    pointerDown_ = pointerUp_ = pointerCanceled_ = false;
    waiting_.clear();
    Publish();
}

void TouchModel::Clear() {
    slots_.clear();
    touches_.clear();
    waiting_.clear();
    primary_ = -1;
    pointerDown_ = pointerUp_ = pointerCanceled_ = false;
    pointerPosition_ = {};
}

TouchModel::Slot* TouchModel::FindSlot(int finger) {
    for (Slot& s : slots_)
        if (s.touch.fingerId == finger) return &s;
    return nullptr;
}

const Touch* TouchModel::Find(int finger) const {
    for (const Touch& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

bool TouchModel::pointerHeld() const {
    if (primary_ < 0) return false;
    const Touch* t = Find(primary_);
    return t && !Finished(t->phase);
}

// For Began, Ended, Began of one new finger in one frame, the first is applied and the others
// wait. The next frame applies Ended and defers the second Began, which is applied in the third.
// With nothing waiting, moves and lifts of an unknown or finished finger are dropped.
TouchModel::Result TouchModel::Apply(const TouchEvent& e) {
    // Once one event of a finger waits for the next frame, the later ones must wait behind it.
    if (std::find(waiting_.begin(), waiting_.end(), e.finger) != waiting_.end()) return Result::Deferred;
    Slot* s = FindSlot(e.finger);
    Result r = Result::Dropped;
    if (e.phase == TouchPhase::Began) {
        if (!s)
            r = Begin(e);
        else if (Finished(s->touch.phase))
            r = Result::Deferred;  // lifted this frame: press again next frame
        else
            r = Move(*s, e);  // a press we already know: treat as a move
    } else if (s && !Finished(s->touch.phase)) {
        bool lifts = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
        r = lifts ? End(*s, e) : Move(*s, e);
    }
    if (r == Result::Deferred) waiting_.push_back(e.finger);
    Publish();
    return r;
}

TouchModel::Result TouchModel::Begin(const TouchEvent& e) {
    Slot s;
    s.touch = {e.finger, e.position, {}, TouchPhase::Began};
    s.frameStart = e.position;
    s.changed = true;
    slots_.push_back(s);
    if (primary_ < 0) {
        primary_ = e.finger;
        pointerDown_ = true;
    }
    return Result::Applied;
}

TouchModel::Result TouchModel::Move(Slot& s, const TouchEvent& e) {
    s.touch.position = e.position;
    if (s.touch.phase == TouchPhase::Began) return Result::Applied;  // still the press frame
    // Measured from the start of the frame, so several moves add up: from x = 10 to 14 and then 20
    // gives 10. A finger back at its start counts as stationary.
    s.touch.deltaPosition = e.position - s.frameStart;
    s.touch.phase = s.touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    return Result::Applied;
}

TouchModel::Result TouchModel::End(Slot& s, const TouchEvent& e) {
    // A finger must be seen down for at least one frame before it lifts.
    if (s.changed) return Result::Deferred;
    s.touch.position = e.position;
    s.touch.deltaPosition = e.position - s.frameStart;
    s.touch.phase = e.phase == TouchPhase::Canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    s.changed = true;
    if (e.finger == primary_) {
        pointerUp_ = true;
        pointerCanceled_ = e.phase == TouchPhase::Canceled;
    }
    return Result::Applied;
}

void TouchModel::Publish() {
    touches_.clear();
    for (const Slot& s : slots_) touches_.push_back(s.touch);
    // With no primary finger the old value stays, so the pointer remains where it was last.
    if (primary_ >= 0)
        if (const Touch* t = Find(primary_)) pointerPosition_ = t->position;
}
