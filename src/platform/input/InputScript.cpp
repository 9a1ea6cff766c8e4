/*
 * Lays scripted touch events out in a map from engine frame to event list. The gesture calls
 * append at a cursor that moves on as they do, and InputSystem takes each frame's list in its
 * Input phase, which also removes it. The last position of each finger is remembered so that a
 * release or cancel, which is given none, can carry one.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

long long InputScript::NextFrame() const {
    return Engine::InFrame() ? Time::frameCount + 1 : Time::frameCount;
}

// Reading the cursor also stores the snapped value, so after Clear sets -1 the next call lands in
// the next frame to run.
long long InputScript::cursor() {
    cursor_ = std::max(cursor_, NextFrame());
    return cursor_;
}

void InputScript::Add(TouchEvent e) {
    timeline_[cursor()].push_back(e);
    lastPosition_[e.finger] = e.position;
    ++cursor_;
}

Vector2 InputScript::LastPosition(int finger) const {
    auto it = lastPosition_.find(finger);
    return it == lastPosition_.end() ? Vector2{} : it->second;
}

void InputScript::Press(int finger, Vector2 screen) {
    Add({finger, TouchPhase::Began, screen});
}
void InputScript::Move(int finger, Vector2 screen) {
    Add({finger, TouchPhase::Moved, screen});
}
void InputScript::Release(int finger) {
    Add({finger, TouchPhase::Ended, LastPosition(finger)});
}
void InputScript::Cancel(int finger) {
    Add({finger, TouchPhase::Canceled, LastPosition(finger)});
}

void InputScript::Wait(int frames) {
    cursor_ = cursor() + std::max(frames, 0);
}

namespace {
// The point a fraction `t` (0..1) of the way along a polyline, by length.
Vector2 PointAlong(const std::vector<Vector2>& path, float t) {
    // For (0,0), (10,0), (10,30) and t = 0.5 the length is 40 and want is 20; the first segment
    // uses up 10, and 10/30 of the second gives (10,10).
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
    if (total <= 0) return path.back();
    float want = t * total;
    for (size_t i = 1; i < path.size(); ++i) {
        float len = Vector2::Distance(path[i - 1], path[i]);
        if (want <= len && len > 0) return Vector2::Lerp(path[i - 1], path[i], want / len);
        want -= len;
    }
    return path.back();
}
}  // namespace

void InputScript::MoveAlong(int finger, const std::vector<Vector2>& path, int frames) {
    if (path.empty()) return;
    frames = std::max(frames, 1);
    long long first = cursor();
    for (int k = 1; k <= frames; ++k) {
        // The last step takes the end point itself, so rounding cannot leave the finger short of
        // it.
        Vector2 p = k == frames ? path.back() : PointAlong(path, static_cast<float>(k) / frames);
        timeline_[first + k - 1].push_back({finger, TouchPhase::Moved, p});
        lastPosition_[finger] = p;
    }
    cursor_ = first + frames;
}

long long InputScript::lastFrame() const {
    return timeline_.empty() ? -1 : timeline_.rbegin()->first;
}

void InputScript::Clear() {
    timeline_.clear();
    lastPosition_.clear();
    cursor_ = -1;
}

std::vector<TouchEvent> InputScript::Take(long long frame) {
    std::vector<TouchEvent> out;
    while (!timeline_.empty() && timeline_.begin()->first <= frame) {
        auto& events = timeline_.begin()->second;
        // The list is moved out before its entry is erased, as the reference dies with the entry.
        if (timeline_.begin()->first == frame) out = std::move(events);
        timeline_.erase(timeline_.begin());
    }
    return out;
}
