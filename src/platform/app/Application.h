#pragma once
// Starts the platform services, registers the game's scenes, runs frames until the player quits
// (or the requested number of frames has run), and shuts everything down cleanly so the store is
// flushed. Windowed, frames are paced at 60 a second (vsync, plus a timer for faster screens) and
// stop while the window is minimised; a frame that ran late catches the game clock up with
// undrawn steps. Headless, they run one step a frame as fast as they can into an offscreen target.
//
// Run() is Start(), then Step() until it returns false, then Finish(). A host that owns the loop
// itself (a browser calls back once per displayed frame) calls the three on its own.

struct CommandLine;
struct GameDescriptor;

class Application {
  public:
    static int Run(const CommandLine& options, const GameDescriptor& game);

    // Opens the display, the sound, the store and the first scene. False when the run cannot start;
    // Finish() then gives the exit code.
    static bool Start(const CommandLine& options, const GameDescriptor& game);
    // One frame of the loop (pacing aside). False once the run is over.
    static bool Step();
    // Waits for the next frame's time on a windowed display (vsync may be missing).
    static void Pace();
    // Writes the last screenshot, shuts every service down and returns the exit code.
    static int Finish();

    // Set by Quit(): the loop ends after the current frame.
    static void RequestQuit();
    // The game's own quit: same as RequestQuit.
    static void Quit() { RequestQuit(); }
    static bool QuitRequested();
    // Takes a quit request back (a test's fresh engine starts without one).
    static void ForgetQuit();
};
