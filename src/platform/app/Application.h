#pragma once
// Starts the platform services, registers the game's scenes, runs frames until the player quits
// (or the requested number of frames has run), and shuts everything down cleanly so the store is
// flushed.

struct CommandLine;

class Application {
public:
    static int Run(const CommandLine& options);
    // Set by Quit(): the loop ends after the current frame.
    static void RequestQuit();
    static bool QuitRequested();
};
