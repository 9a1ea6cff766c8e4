#pragma once
// The slime lab ("SlimeSimulator"): a full-screen slime with the lab's screens over it, opened from
// the hub's "Slime lab" button with its splash first.

inline constexpr const char* kSlimeSimulatorScene = "SlimeSimulator";

void BuildSlimeSimulatorScene();
// The lab's material "food" and its cell template "Cell" (idempotent).
void RegisterSimulatorResources();
