#pragma once
// Starts the platform services, registers the game's scenes, runs frames until the player quits
// (or the requested number of frames has run), and shuts everything down cleanly so the store is
// flushed. Windowed, frames are paced at 60 a second (vsync, plus a timer for faster screens) and
// stop while the window is minimised; headless, they run as fast as they can into an offscreen
// target.

struct CommandLine;

class Application {
  public:
    static int Run(const CommandLine& options);
    // Set by Quit(): the loop ends after the current frame.
    static void RequestQuit();
    // The game's own quit: same as RequestQuit.
    static void Quit() { RequestQuit(); }
    static bool QuitRequested();
};
