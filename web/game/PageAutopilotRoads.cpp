// The page's builds of the game play no autopilot roads: a browser has no command line to start
// the autopilot with, and the roads are about a tenth of the game's code. Linked ahead of the game
// library, this list stands in for dev/AutopilotRoads.cpp, so no road is pulled into the download;
// the unit suite links the library alone and keeps them all.

#include "dev/AutopilotRoads.h"

const std::vector<AutopilotRoad>& AutopilotRoads() {
    static const std::vector<AutopilotRoad> none;
    return none;
}
