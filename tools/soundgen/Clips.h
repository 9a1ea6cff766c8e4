#pragma once
// Every sound the game loads by name, and how each one is made.

#include <optional>
#include <string>
#include <vector>

#include "Wave.h"

std::optional<Clip> MakeClip(const std::string& name);
std::vector<std::string> ClipNames();
