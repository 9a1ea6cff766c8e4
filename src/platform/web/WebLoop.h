#pragma once
// The game's frame loop in a browser. The browser owns the loop: each animation frame it calls
// back, the frame clock says how many game ticks are due, and those run (drawing only the last),
// so the game keeps 60 ticks a second of real time on any screen and nothing ever blocks.

class WebLoop {
  public:
    // Hands the started application to the browser's loop. Does not return while the page runs.
    static void Run();
};
