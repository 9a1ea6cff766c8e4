#pragma once
// The game program's options.

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    bool verbose = false;
    std::string scene;                // start in this scene instead of the first one
    std::optional<long long> frames;  // run this many frames, then exit
    std::string screenshot;           // write the last frame here (PNG or JPG by extension)
    std::string record;               // write every touch event to this file
    std::string replay;               // play touch events from this file
    std::string autopilot;            // play the scripted road, screenshots into this folder
    std::string prefs;                // use this preference file instead of the user's
    std::string photo;                // answer every picture pick with this file
    std::string ads;                  // which ad client sits in which slot (the game checks it)
    std::string promo;                // fetch the cross-promotion link list from this address
    int width = 750, height = 1334;   // headless target size (--size WxH)
    bool help = false;
    std::string error;  // set when the arguments do not parse

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
