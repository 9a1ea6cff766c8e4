#include "dev/AutopilotRoads.h"

// Each road lives in its own file under dev/roads/.
Coroutine StartUpRoad(Autopilot& pilot);
Coroutine ClassicRoad(Autopilot& pilot);
Coroutine QuestRoad(Autopilot& pilot);
Coroutine QuestReplayRoad(Autopilot& pilot);
Coroutine MakingRoad(Autopilot& pilot);
Coroutine PainterRoad(Autopilot& pilot);
Coroutine GuessRoad(Autopilot& pilot);
Coroutine PhotoRoad(Autopilot& pilot);
Coroutine AlbumRoad(Autopilot& pilot);
Coroutine ShopRoad(Autopilot& pilot);
Coroutine AdsRoad(Autopilot& pilot);
Coroutine LabRoad(Autopilot& pilot);

const std::vector<AutopilotRoad>& AutopilotRoads() {
    // A new mode adds its road with one line here (and its declaration above).
    static const std::vector<AutopilotRoad> roads = {
        {"startup", StartUpRoad}, {"classic", ClassicRoad}, {"quest", QuestRoad}, {"quest", QuestReplayRoad},
        {"making", MakingRoad},   {"painter", PainterRoad}, {"guess", GuessRoad}, {"photo", PhotoRoad},
        {"album", AlbumRoad},     {"shop", ShopRoad},       {"ads", AdsRoad},     {"lab", LabRoad},
    };
    return roads;
}
