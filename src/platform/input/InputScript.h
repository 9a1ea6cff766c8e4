#pragma once
// Scripted fingers for tests and the autopilot. Calls are laid out on a timeline of engine frames:
// each one starts at the script's cursor and moves the cursor past the frames it takes (one for a
// press, move or release, `frames` for MoveAlong). So `Press; MoveAlong(.., 10); Release` presses in
// frame F, moves in F+1..F+10 and releases in F+11. A cursor left behind by frames that already ran
// snaps forward to the next frame. To move several fingers at once, note cursor() before the first
// finger's calls and SetCursor back to it before the next finger's.
//
// Positions are SCREEN pixels (origin bottom-left, y up). Use ReferencePixels::ToScreen to script
// in the 750 x 1334 reference space instead.

#include <map>
#include <vector>

#include "platform/input/Touch.h"

class InputScript {
  public:
    void Press(int finger, Vector2 screen);
    void Move(int finger, Vector2 screen);
    // Moves through `path` (the first point is where the move starts from) over `frames` frames,
    // arriving at the last point in the last of them.
    void MoveAlong(int finger, const std::vector<Vector2>& path, int frames);
    void Release(int finger);
    void Cancel(int finger);
    // Moves the cursor on by `frames` frames without touching.
    void Wait(int frames);

    // The engine frame the next call lands in; set it back to script several fingers in parallel.
    long long cursor();
    void SetCursor(long long frame) { cursor_ = frame; }
    // The last frame that has scripted events (-1 when none are left).
    long long lastFrame() const;
    bool empty() const { return timeline_.empty(); }
    void Clear();

    // The events for engine frame `frame`; earlier frames that were never asked for are dropped.
    std::vector<TouchEvent> Take(long long frame);

  private:
    void Add(TouchEvent e);
    long long NextFrame() const;
    Vector2 LastPosition(int finger) const;

    std::map<long long, std::vector<TouchEvent>> timeline_;
    std::map<int, Vector2> lastPosition_;
    long long cursor_ = -1;
};
