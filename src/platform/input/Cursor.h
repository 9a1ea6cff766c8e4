#pragma once
// The desktop's system mouse pointer: hidden or shown by the game (tools that stand in for the
// pointer while dragging hide it). Applied to the window at the start of each frame.

class Cursor {
  public:
    static inline bool visible = true;
};
