#pragma once
// What a game hands the application: the few entry points the engine calls back into. The engine
// never names a game function itself; main() fills this in and passes it to Application::Run.

#include <filesystem>
#include <functional>
#include <string>

struct GameDescriptor {
    // Registers every scene in build order; the first one is where a run starts.
    std::function<void()> registerScenes;
    // Starts the scripted road of --autopilot, writing its pictures into the folder.
    std::function<void(const std::filesystem::path& folder)> startAutopilot;
    // The process exit code once an --autopilot run ends: 0 only when its road was played to the end.
    std::function<int()> autopilotExitCode;
    // The sprite that fills a wide window beside the game's portrait area (see GameArea).
    std::string backdropSprite;
};
