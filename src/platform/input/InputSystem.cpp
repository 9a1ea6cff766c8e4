#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/TouchRecorder.h"
#include "platform/input/TouchReplay.h"

namespace {
struct State {
    TouchModel model;
    InputScript script;
    TouchReplay replay;
    TouchRecorder recorder;
    std::vector<TouchEvent> live, deferred, applied;
    Engine::HookId inputHook = 0, eventsHook = 0;
    // Live fingers: SDL's (touch device, finger) or the mouse, mapped to small game finger ids.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
    int mouseFinger = -1;
    Vector2 hover;
    bool hoverInside = false;
};

State& S() {
    static State s;
    return s;
}

// The engine frame a recording or replay started now begins with.
long long CurrentFrame() { return Engine::InFrame() ? Time::frameCount + 1 : Time::frameCount; }

int FreeFingerId() {
    State& s = S();
    for (int id = 0;; ++id) {
        bool used = id == s.mouseFinger;
        for (auto& [key, f] : s.fingers) used = used || f == id;
        if (!used) return id;
    }
}

// Window coordinates (top-left origin, window points) -> game pixels (bottom-left origin).
Vector2 WindowToGame(Uint32 windowId, float x, float y) {
    int w = 0, h = 0;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    float sx = w > 0 ? static_cast<float>(Screen::width) / w : 1.f;
    float sy = h > 0 ? static_cast<float>(Screen::height) / h : 1.f;
    return {x * sx, Screen::height - y * sy};
}

Vector2 NormalizedToGame(float x, float y) { return {x * Screen::width, (1.f - y) * Screen::height}; }

void CancelLiveFingers() {
    State& s = S();
    for (auto& [key, f] : s.fingers) s.live.push_back({f, TouchPhase::Canceled, s.model.Find(f) ? s.model.Find(f)->position : Vector2{}});
    s.fingers.clear();
    if (s.mouseFinger >= 0) s.live.push_back({s.mouseFinger, TouchPhase::Canceled, s.hover});
    s.mouseFinger = -1;
}

void HandleMouse(const SDL_Event& e) {
    State& s = S();
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        s.hover = WindowToGame(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        s.hoverInside = true;
        if (s.mouseFinger >= 0) s.live.push_back({s.mouseFinger, TouchPhase::Moved, s.hover});
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    s.hover = WindowToGame(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    s.hoverInside = true;
    if (e.type == SDL_MOUSEBUTTONDOWN && s.mouseFinger < 0) {
        s.mouseFinger = FreeFingerId();
        s.live.push_back({s.mouseFinger, TouchPhase::Began, s.hover});
    } else if (e.type == SDL_MOUSEBUTTONUP && s.mouseFinger >= 0) {
        s.live.push_back({s.mouseFinger, TouchPhase::Ended, s.hover});
        s.mouseFinger = -1;
    }
}

void HandleFinger(const SDL_Event& e) {
    State& s = S();
    auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
    Vector2 p = NormalizedToGame(e.tfinger.x, e.tfinger.y);
    auto it = s.fingers.find(key);
    if (e.type == SDL_FINGERDOWN) {
        if (it != s.fingers.end()) return;
        int id = FreeFingerId();
        s.fingers[key] = id;
        s.live.push_back({id, TouchPhase::Began, p});
        return;
    }
    if (it == s.fingers.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        s.live.push_back({it->second, TouchPhase::Moved, p});
    } else {
        s.live.push_back({it->second, TouchPhase::Ended, p});
        s.fingers.erase(it);
    }
}

void HandleWindow(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE: S().hoverInside = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: CancelLiveFingers(); break;
        default: break;
    }
}
}  // namespace

void InputSystem::Install() {
    State& s = S();
    Engine::RemoveHook(s.inputHook);
    Engine::RemoveHook(s.eventsHook);
    s.inputHook = Engine::AddHook(FramePhase::Input, [] { ApplyFrameInput(); });
    s.eventsHook = Engine::AddHook(FramePhase::Events, [] { EventSystem::Process(); });
    if (SDL_WasInit(SDL_INIT_VIDEO)) Input::touchSupported = SDL_GetNumTouchDevices() > 0;
}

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
    EventSystem::Reset();
}

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(e); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e); break;
        case SDL_WINDOWEVENT: HandleWindow(e); break;
        case SDL_APP_WILLENTERBACKGROUND: CancelLiveFingers(); break;
        default: break;
    }
}

void InputSystem::PushLiveEvent(const TouchEvent& e) { S().live.push_back(e); }

void InputSystem::SetHover(Vector2 screen, bool insideWindow) {
    S().hover = screen;
    S().hoverInside = insideWindow;
}

bool InputSystem::StartRecording(const std::string& path) { return S().recorder.Open(path, CurrentFrame()); }
void InputSystem::StopRecording() { S().recorder.Close(Time::frameCount); }
bool InputSystem::Recording() { return S().recorder.isOpen(); }

bool InputSystem::StartReplay(const std::string& path) { return S().replay.Load(path, CurrentFrame()); }
void InputSystem::StartReplayText(const std::string& text, const std::string& name) {
    S().replay.LoadText(text, name, CurrentFrame());
}
bool InputSystem::ReplayActive() { return S().replay.active(); }
bool InputSystem::ReplayFinished() { return S().replay.Finished(Time::frameCount); }

InputScript& InputSystem::Script() { return S().script; }
TouchModel& InputSystem::Model() { return S().model; }
const std::vector<TouchEvent>& InputSystem::FrameEvents() { return S().applied; }

void InputSystem::ApplyFrameInput() {
    State& s = S();
    long long frame = Time::frameCount;
    s.model.BeginFrame();
    std::vector<TouchEvent> incoming = std::move(s.deferred);
    s.deferred.clear();
    if (!s.replay.active()) incoming.insert(incoming.end(), s.live.begin(), s.live.end());
    s.live.clear();
    for (auto& e : s.script.Take(frame)) incoming.push_back(e);
    for (auto& e : s.replay.EventsFor(frame)) incoming.push_back(e);
    s.applied.clear();
    for (const TouchEvent& e : incoming) {
        TouchModel::Result r = s.model.Apply(e);
        if (r == TouchModel::Result::Applied) s.applied.push_back(e);
        else if (r == TouchModel::Result::Deferred) s.deferred.push_back(e);
    }
    s.recorder.Write(frame, s.applied);
}

Vector2 InputSystem::PointerPosition() {
    State& s = S();
    if (s.model.pointerHeld() || s.model.pointerUp() || !s.hoverInside) return s.model.pointerPosition();
    return s.hover;
}

bool InputSystem::PointerPresent() {
    State& s = S();
    return s.model.pointerHeld() || s.model.pointerUp() || s.hoverInside;
}

bool InputSystem::PointerHovers() { return S().hoverInside; }
