#pragma once
// The size of the game's screen in pixels (the window's drawable area, or the headless target).
// The backend keeps it current; layout code reads it.

class Screen {
  public:
    static inline int width = 750;
    static inline int height = 1334;
    static inline float dpi = 160.f;
};
