#pragma once
// The game's scene list (GameScenes.cpp), registered in build order.

void RegisterGameScenes();
