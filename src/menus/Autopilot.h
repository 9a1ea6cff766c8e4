#pragma once
// Plays the game's first road by itself and photographs every step, so anyone can look at what a
// player sees: start-up, main menu, hub, a classic slime squished until it pays, home, the hub
// again, and a passed quest slime when one is open. The pictures are numbered PNGs in one folder;
// the run ends with code 0 when the whole road was played, 1 when a step did not happen in time.

#include <filesystem>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Autopilot : public Component {
  public:
    std::filesystem::path folder;

    // Starts the road in the running game (a persistent object of its own).
    static void Begin(const std::filesystem::path& folder);
    static bool Running();
    static bool Finished();
    static int ExitCode();

    void Start() override;

  private:
    Coroutine Road();
    Coroutine Shot(const std::string& label);
    Coroutine WaitForScene(const std::string& scene, float seconds);
    Coroutine WaitForObject(const std::string& name, float seconds);
    Coroutine Tap(const std::string& name);
    Coroutine Squish(float seconds);
    Coroutine SwipeLeft();
    Coroutine WaitForAdBreak();
    void Fail(const std::string& why);

    int shots_ = 0;
    bool ok_ = true;
};
