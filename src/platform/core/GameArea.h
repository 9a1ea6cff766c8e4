#pragma once
// The part of the window the game draws in and takes touches from.
//
// Every scene is laid out on a 750 x 1334 portrait reference. A window taller than that shape (a
// 9:19.5 phone) gives the game all of it: the canvas grows in height. A window wider than that
// shape (a landscape laptop, a tablet, F11 on a 16:9 monitor) shows the reference shape centred at
// the window's full height and leaves the sides to a decorative backdrop, so what a scene parks
// beside the reference area (panels waiting to slide in, the world past the slime's edges) is
// never seen and never touched. Screen holds the game area's size; the window's size and the
// area's place in it live here.

#include "platform/core/Math.h"

class GameArea {
  public:
    // A rectangle of whole window pixels, origin top-left.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
    };
    // Where the game area lies in a window of this many pixels.
    static Box Fit(int windowWidth, int windowHeight);
    // The window's drawable size changed: the area is fitted again and Screen gets its size.
    static void SetWindow(int windowWidth, int windowHeight);
    static Box Current();
    static int WindowWidth();
    static int WindowHeight();
    // The window shows backdrop beside the game area.
    static bool Letterboxed();
    // Window pixels (origin top-left) -> game screen pixels (origin bottom-left), whether or not
    // the point lies inside the area.
    static Vector2 WindowToGame(Vector2 windowPixels);
    // The point (game screen pixels) lies on the game area, where touches may begin.
    static bool Inside(Vector2 game);
};
