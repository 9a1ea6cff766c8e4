#pragma once
// Owns the touch model and everything that feeds it: the backend's live events, the scripted
// fingers of tests and the autopilot, and touch recordings being written or replayed.
//
// Install() adds two engine hooks: in the Input phase this frame's raw events are applied to the
// model (and written to a recording); in the Events phase the event system hit-tests the primary
// pointer and calls the pointer callbacks. While a replay plays, live events are ignored so the
// session repeats exactly.
//
// Backend wiring (the application loop):
//     InputSystem::Install();
//     if (!record.empty()) InputSystem::StartRecording(record);
//     if (!replay.empty()) InputSystem::StartReplay(replay);
//     every frame: each live pointer event to InputSystem::HandlePointer (SdlInput::Handle
//                  translates SDL's), then Engine::Frame();
//                  with --headless and a replay, stop once InputSystem::ReplayFinished();
//     at exit: InputSystem::StopRecording();

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputScript.h"
#include "platform/input/RawPointerEvent.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchModel.h"

class InputSystem {
  public:
    static void Install();
    // Forgets every finger, the script, any replay and recording, and the event system's state.
    static void Reset();

    // A live pointer event from the backend. Mouse: the left button makes the mouse a finger while
    // held; mouse events the system makes up from touches are ignored. Finger events give real
    // multi-touch. Window focus loss cancels every finger. Positions are converted to game pixels
    // with the window and Screen sizes.
    static void HandlePointer(const RawPointerEvent& event);
    // A live finger event in game pixels, and where a hovering mouse is.
    static void PushLiveEvent(const TouchEvent& event);
    static void SetHover(Vector2 screen, bool insideWindow);

    static bool StartRecording(const std::string& path);
    static void StopRecording();
    static bool Recording();
    static bool StartReplay(const std::string& path);
    static void StartReplayText(const std::string& text, const std::string& name);
    static bool ReplayActive();
    // True when no replay is playing or every frame of the replay has run.
    static bool ReplayFinished();

    // The back key (Esc on a keyboard, the phone's or browser's back): from the backend, tests and
    // the autopilot. It shows in the next frame's input.
    static void PressBack();
    // True in the frame the back key was pressed.
    static bool BackPressed();

    static InputScript& Script();
    static TouchModel& Model();
    // The raw events applied to the model in the current frame.
    static const std::vector<TouchEvent>& FrameEvents();

    // The primary pointer for the event system: a finger, or the hovering mouse.
    static Vector2 PointerPosition();
    static bool PointerPresent();
    static bool PointerHovers();  // a mouse that stays over the window after its button is up

    // The Input phase step (public for tests that drive frames by hand).
    static void ApplyFrameInput();
};
