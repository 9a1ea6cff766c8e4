#pragma once
// Stand-in scenes for the modes that are still being made: a friendly "Coming soon" card with the
// mode's name and picture and a home button straight back to the hub, so every way out of the hub
// arrives somewhere.

#include <string>

// Builds the coming-soon scene of one mode.
void BuildComingSoonScene(const std::string& modeName, const std::string& picture);
// Registers a coming-soon scene for each mode scene that no one has registered yet; a mode that
// registers its real scene later replaces its stand-in.
void RegisterComingSoonScenes();
