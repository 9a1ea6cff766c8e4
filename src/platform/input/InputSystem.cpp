/*
 * Collects input from the backend, scripts and replays and turns it into one ordered list of touch
 * events per frame for the touch model. Backend events are converted to game pixels, given small
 * finger ids and queued until ApplyFrameInput runs in the Input phase. That step merges the
 * sources, applies the events, records what the model accepted and keeps what it deferred for the
 * next frame. The functions share the single State returned by S().
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameArea.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/TouchRecorder.h"
#include "platform/input/TouchReplay.h"
#include "platform/sdl/SdlInput.h"

namespace {
struct State {
    TouchModel model;
    InputScript script;
    TouchReplay replay;
    TouchRecorder recorder;
    // live queues backend events until the next Input phase, deferred holds those the model put
    // off to the next frame, and applied keeps those it accepted in the current one.
    std::vector<TouchEvent> live, deferred, applied;
    Engine::HookId inputHook = 0, eventsHook = 0;
    // Live fingers: the system's (touch device, finger) or the mouse, mapped to small game finger ids.
    std::map<std::pair<int64_t, int64_t>, int> fingers;
    int mouseFinger = -1;
    int cursorShown = -1;  // what the window was last told (-1: nothing yet)
    Vector2 hover;
    bool hoverInside = false;
    int backPresses = 0;    // waiting for the next Input phase
    bool backDown = false;  // this frame's
};

State& S() {
    static State s;
    return s;
}

// The engine frame a recording or replay started now begins with.
long long CurrentFrame() {
    return Engine::InFrame() ? Time::frameCount + 1 : Time::frameCount;
}

// Gives the lowest id in use by neither the mouse nor a mapped finger: with the mouse on 0 and a
// finger on 1 it is 2. An id is free as soon as its lift is queued, so a new press can reuse it in
// the same frame; the model then defers that press.
int FreeFingerId() {
    State& s = S();
    for (int id = 0;; ++id) {
        bool used = id == s.mouseFinger;
        for (auto& [key, f] : s.fingers) used = used || f == id;
        if (!used) return id;
    }
}

// Window coordinates (top-left origin, window points) -> game pixels (bottom-left origin), through
// the window's pixels and the game area's place in them.
Vector2 WindowToGame(const RawPointerEvent& e) {
    auto pixelsW = static_cast<float>(GameArea::WindowWidth()),
         pixelsH = static_cast<float>(GameArea::WindowHeight());
    // A window 400 points wide with 800 pixels gives a scale of 2, so x = 100 becomes 200. A zero
    // size leaves the coordinates unscaled and avoids a division by zero.
    float sx = e.windowSize.x > 0 ? pixelsW / e.windowSize.x : 1.f;
    float sy = e.windowSize.y > 0 ? pixelsH / e.windowSize.y : 1.f;
    return GameArea::WindowToGame({e.window.x * sx, e.window.y * sy});
}

Vector2 NormalizedToGame(Vector2 n) {
    return GameArea::WindowToGame({n.x * static_cast<float>(GameArea::WindowWidth()),
                                   n.y * static_cast<float>(GameArea::WindowHeight())});
}

// The cancels are queued like other events and reach the model in the next Input phase. Emptying
// the map here makes HandleFinger ignore further moves and lifts of these fingers until they go
// down again.
void CancelLiveFingers() {
    State& s = S();
    for (auto& [key, f] : s.fingers) {
        const Touch* t = s.model.Find(f);
        s.live.push_back({f, TouchPhase::Canceled, t ? t->position : Vector2{}});
    }
    s.fingers.clear();
    if (s.mouseFinger >= 0) s.live.push_back({s.mouseFinger, TouchPhase::Canceled, s.hover});
    s.mouseFinger = -1;
}

void HandleMouse(const RawPointerEvent& e) {
    State& s = S();
    if (e.fromTouch) return;  // the finger events already carry this touch
    s.hover = WindowToGame(e);
    s.hoverInside = GameArea::Inside(s.hover);  // the backdrop beside the game area is outside
    if (e.kind == RawPointerEvent::Kind::MouseMove) {
        // There is no area test here, so a drag that began inside the game area goes on when the
        // mouse leaves it.
        if (s.mouseFinger >= 0) s.live.push_back({s.mouseFinger, TouchPhase::Moved, s.hover});
    } else if (e.button != 1) {
        return;
    } else if (e.kind == RawPointerEvent::Kind::MouseDown && s.mouseFinger < 0 && GameArea::Inside(s.hover)) {
        s.mouseFinger = FreeFingerId();
        s.live.push_back({s.mouseFinger, TouchPhase::Began, s.hover});
    } else if (e.kind == RawPointerEvent::Kind::MouseUp && s.mouseFinger >= 0) {
        s.live.push_back({s.mouseFinger, TouchPhase::Ended, s.hover});
        s.mouseFinger = -1;
    }
}

void HandleFinger(const RawPointerEvent& e) {
    State& s = S();
    auto key = std::make_pair(e.device, e.finger);
    Vector2 p = NormalizedToGame(e.normalized);
    auto it = s.fingers.find(key);
    if (e.kind == RawPointerEvent::Kind::FingerDown) {
        // A finger that lands on the backdrop beside the game area is no touch of the game's.
        if (it != s.fingers.end() || !GameArea::Inside(p)) return;
        int id = FreeFingerId();
        s.fingers[key] = id;
        s.live.push_back({id, TouchPhase::Began, p});
        return;
    }
    // A finger that went down on the backdrop or was cancelled has no entry, so the rest of its
    // events are skipped.
    if (it == s.fingers.end()) return;
    if (e.kind == RawPointerEvent::Kind::FingerMove) {
        s.live.push_back({it->second, TouchPhase::Moved, p});
    } else {
        s.live.push_back({it->second, TouchPhase::Ended, p});
        s.fingers.erase(it);
    }
}

void ApplyCursor() {
    State& s = S();
    int want = Cursor::visible ? 1 : 0;
    if (want == s.cursorShown || !SdlInput::ShowCursor(want == 1)) return;
    // Remembered only after ShowCursor succeeded, so a failed call is tried again next frame.
    s.cursorShown = want;
}

}  // namespace

void InputSystem::Install() {
    State& s = S();
    // Old hooks go first, so calling Install again does not run the input step twice a frame.
    Engine::RemoveHook(s.inputHook);
    Engine::RemoveHook(s.eventsHook);
    s.inputHook = Engine::AddHook(FramePhase::Input, [] { ApplyFrameInput(); });
    s.eventsHook = Engine::AddHook(FramePhase::Events, [] { EventSystem::Process(); });
    if (auto touch = SdlInput::TouchScreenPresent()) Input::touchSupported = *touch;
}

// The engine hooks stay in place, so input keeps running without another Install.
void InputSystem::Reset() {
    State& s = S();
    s.model.Clear();
    s.script.Clear();
    s.replay.Stop();
    s.recorder.Close();
    s.live.clear();
    s.deferred.clear();
    s.applied.clear();
    s.fingers.clear();
    s.mouseFinger = -1;
    s.hover = {};
    s.hoverInside = false;
    s.backPresses = 0;
    s.backDown = false;
    EventSystem::Reset();
}

void InputSystem::HandlePointer(const RawPointerEvent& e) {
    using K = RawPointerEvent::Kind;
    switch (e.kind) {
        case K::MouseMove:
        case K::MouseDown:
        case K::MouseUp:
            HandleMouse(e);
            break;
        case K::FingerDown:
        case K::FingerMove:
        case K::FingerUp:
            HandleFinger(e);
            break;
        case K::PointerLeft:
            S().hoverInside = false;
            break;
        case K::FocusLost:
            CancelLiveFingers();
            break;
    }
}

// The finger id is used as given and is not entered in the finger map, so FreeFingerId does not
// see it and losing focus does not cancel it.
void InputSystem::PushLiveEvent(const TouchEvent& e) {
    S().live.push_back(e);
}

void InputSystem::SetHover(Vector2 screen, bool insideWindow) {
    S().hover = screen;
    S().hoverInside = insideWindow;
}

bool InputSystem::StartRecording(const std::string& path) {
    return S().recorder.Open(path, CurrentFrame());
}
void InputSystem::StopRecording() {
    S().recorder.Close(Time::frameCount);
}
bool InputSystem::Recording() {
    return S().recorder.isOpen();
}

bool InputSystem::StartReplay(const std::string& path) {
    return S().replay.Load(path, CurrentFrame());
}
void InputSystem::StartReplayText(const std::string& text, const std::string& name) {
    S().replay.LoadText(text, name, CurrentFrame());
}
bool InputSystem::ReplayActive() {
    return S().replay.active();
}
bool InputSystem::ReplayFinished() {
    return S().replay.Finished(Time::frameCount);
}

InputScript& InputSystem::Script() {
    return S().script;
}
TouchModel& InputSystem::Model() {
    return S().model;
}
const std::vector<TouchEvent>& InputSystem::FrameEvents() {
    return S().applied;
}

void InputSystem::PressBack() {
    ++S().backPresses;
}

bool InputSystem::BackPressed() {
    return S().backDown;
}

void InputSystem::ApplyFrameInput() {
    State& s = S();
    // One back press a frame; a second one in the same frame waits for the next.
    s.backDown = s.backPresses > 0;
    if (s.backDown) --s.backPresses;
    long long frame = Time::frameCount;
    s.model.BeginFrame();
    // Deferred events are older than the new ones and go first, which keeps each finger's events
    // in order.
    std::vector<TouchEvent> incoming = std::move(s.deferred);
    s.deferred.clear();
    if (!s.replay.active()) incoming.insert(incoming.end(), s.live.begin(), s.live.end());
    // Cleared even during a replay, so events ignored then do not pour in when it ends.
    s.live.clear();
    for (auto& e : s.script.Take(frame)) incoming.push_back(e);
    for (auto& e : s.replay.EventsFor(frame)) incoming.push_back(e);
    s.applied.clear();
    for (const TouchEvent& e : incoming) {
        TouchModel::Result r = s.model.Apply(e);
        if (r == TouchModel::Result::Applied)
            s.applied.push_back(e);
        else if (r == TouchModel::Result::Deferred)
            s.deferred.push_back(e);
    }
    // Only applied events are recorded, so a release put off by a frame is written in the frame
    // where it took effect.
    s.recorder.Write(frame, s.applied);
    ApplyCursor();
}

// A primary finger that is down or lifted in this frame wins over the hover. With neither, and no
// mouse inside, the model's last pointer position is returned.
Vector2 InputSystem::PointerPosition() {
    State& s = S();
    if (s.model.pointerHeld() || s.model.pointerUp() || !s.hoverInside) return s.model.pointerPosition();
    return s.hover;
}

bool InputSystem::PointerPresent() {
    State& s = S();
    return s.model.pointerHeld() || s.model.pointerUp() || s.hoverInside;
}

bool InputSystem::PointerHovers() {
    return S().hoverInside;
}
