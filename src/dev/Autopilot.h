#pragma once
// Plays the game by itself and photographs every step, so anyone can look at what a player sees.
// The pictures are numbered PNGs in one folder (`NN-<mode>-<step>.png`); the run ends with code 0
// only when every road of the list was played to its end. A step that did not happen in time, a
// road that broke off (a fault inside it, its sequence stopped, the run shut down in the middle)
// ends the run with code 1 and a log line naming the road and how many of the roads finished.
//
// The run is a list of roads, one per mode, played in the order of the list in AutopilotRoads.cpp.
// The first road starts the game and ends on the hub ("ModeSelection"); every later road starts on
// the hub, and the autopilot brings the game back to the hub before each one (HomeButton) when the
// road before it ended elsewhere.
//
// Adding a road for a new mode:
//   1. one file `src/dev/roads/<Mode>Road.cpp` with
//          Coroutine MakingRoad(Autopilot& pilot) {
//              co_await pilot.Tap("MakingCard");
//              co_await pilot.WaitForScene("MySlimeMode", Autopilot::kStepSeconds);
//              co_await pilot.Shot("making-start");
//              ...
//          }
//      built from the steps below (Tap, Shot, TapInto, TapThenShot, PastAdBreak, Squish...);
//      a road that cannot go on calls pilot.Fail("why") and returns;
//   2. in AutopilotRoads.cpp, its declaration `Coroutine MakingRoad(Autopilot& pilot);` and one
//      line in the list where it is to be played: `{"making", MakingRoad},`.
// Name the pictures `<mode>-<step>`, the mode in its plain word (making, quest, painter...).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dev/AutopilotRoads.h"
#include "dev/MemoryLog.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Autopilot : public Component {
  public:
    // How long a step may take before the road counts as failed. A step's time is up only once it
    // has passed on the game clock and on the wall clock both: what a step waits for may come from
    // a worker thread or another process (a download from the promotion server, a picture being
    // written), which a loaded machine slows in real time while headless frames race ahead.
    static constexpr float kStepSeconds = 20.f;
    // How long the run may go without a picture before it counts as stuck (a wait that never
    // ends): longer than any road's quiet stretch, such as squishing until the coins come.
    static constexpr float kStallSeconds = 120.f;

    std::filesystem::path folder;
    // The roads this run plays, in order (tests give their own).
    std::vector<AutopilotRoad> roads = AutopilotRoads();
    // Called after each picture is written, with its label (checks that ride along, in tests).
    std::function<void(const std::string& label)> onShot;
    // The wall clock, in seconds, that steps are timed against beside the game clock (tests set it).
    static inline std::function<double()> wallSeconds;

    // Starts the roads in the running game (a persistent object of its own).
    static Autopilot* Begin(const std::filesystem::path& folder);
    static bool Running();
    static bool Finished();
    // 0 only when every road was played to its end; a run that stopped early (or never started) is
    // a failure.
    static int ExitCode();
    // The roads of the last run that were played to their end, and how many it set out to play.
    static int RoadsFinished();
    static int RoadsPlanned();
    // Back to "nothing started": part of a fresh run's reset.
    static void ResetStatics();

    void Start() override;
    // Ends a run that is stuck in a wait: the road it was in is named and the run fails.
    void Update() override;

    // The steps roads are built from. Each one waits as a player would (for ad breaks to close,
    // for objects to show) and marks the run as failed when the game does not follow.
    Coroutine Shot(const std::string& label);
    Coroutine WaitForScene(const std::string& scene, float seconds);
    Coroutine WaitForObject(const std::string& name, float seconds);
    // For an object that waits on work outside the game (a server, a worker thread): the time is
    // counted on the wall clock, because headless frames run far faster than real time and a
    // loaded machine can take longer than any number of them.
    Coroutine WaitForOutsideObject(const std::string& name, float wallSeconds);
    Coroutine Tap(const std::string& name);
    Coroutine Squish(float seconds);
    Coroutine SwipeLeft();
    Coroutine WaitForAdBreak();
    // Closes the house network's interstitial card as a player would, once its close button shows.
    Coroutine CloseHouseCard();
    Coroutine BackToHub();
    // The common pairs of steps: tap a button and arrive in `scene`, settled for `settle` seconds;
    // wait out the ad break a scene opens with, then `settle` more; tap and photograph the result.
    Coroutine TapInto(const std::string& button, const std::string& scene, float settle = 1.f);
    Coroutine PastAdBreak(float settle);
    Coroutine TapThenShot(const std::string& button, float seconds, const std::string& label);
    void Fail(const std::string& why);
    // False once a step failed: a road stops early then.
    bool ok() const { return ok_; }

  private:
    Coroutine PlayRoads();
    // Plays one road and tells whether it reached its end.
    Coroutine PlayRoad(const AutopilotRoad& road, bool& finished);

    int shots_ = 0;
    double lastShotTime_ = 0;  // game and wall time of the last picture (or of the start)
    double lastShotWall_ = 0;
    bool ok_ = true;
    std::unique_ptr<MemoryLog> memoryLog_;  // started with the first picture
};
