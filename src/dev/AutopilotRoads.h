#pragma once
// The autopilot's roads in the order they are played (see Autopilot.h for how to add one).

#include <vector>

#include "platform/core/Coroutine.h"

class Autopilot;

struct AutopilotRoad {
    const char* mode;  // the plain word the road's pictures are named with
    Coroutine (*play)(Autopilot& pilot);
};

const std::vector<AutopilotRoad>& AutopilotRoads();
