#pragma once
// The fingers of the current frame and the primary pointer derived from them.
//
// Each frame starts with BeginFrame (fingers that ended last frame are dropped, the others become
// stationary), then the frame's raw events are applied in order. A finger changes phase at most once
// per frame, so a press and a release that arrive within the same frame are seen as a press in this
// frame and a release in the next: Apply refuses such an event and the caller keeps it for the next
// frame. The primary pointer is the finger that went down while no other finger was primary; it
// stays primary until it lifts (a desktop mouse is simply that finger while its button is held).

#include <vector>

#include "platform/input/Touch.h"

class TouchModel {
  public:
    enum class Result { Applied, Deferred, Dropped };

    void BeginFrame();
    Result Apply(const TouchEvent& e);
    void Clear();

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* Find(int finger) const;

    bool pointerDown() const { return pointerDown_; }  // went down this frame
    bool pointerHeld() const;                          // down now (including the press frame)
    bool pointerUp() const { return pointerUp_; }      // released or cancelled this frame
    bool pointerCanceled() const { return pointerCanceled_; }
    int primaryFinger() const { return primary_; }  // -1 when none
    Vector2 pointerPosition() const { return pointerPosition_; }

  private:
    struct Slot {
        Touch touch;
        Vector2 frameStart;    // position when the frame began, for deltaPosition
        bool changed = false;  // began, ended or cancelled in this frame
    };
    Slot* FindSlot(int finger);
    Result Begin(const TouchEvent& e);
    Result Move(Slot& s, const TouchEvent& e);
    Result End(Slot& s, const TouchEvent& e);
    void Publish();

    std::vector<Slot> slots_;
    std::vector<Touch> touches_;
    std::vector<int> waiting_;  // fingers with an event deferred in this frame
    int primary_ = -1;
    bool pointerDown_ = false, pointerUp_ = false, pointerCanceled_ = false;
    Vector2 pointerPosition_;
};
