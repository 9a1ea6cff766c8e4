#pragma once
// Which ad client sits in which slot: a setting, not code. The small file config/ads.json beside the
// game's assets names a client for each slot, `--ads` on the command line overrides it, and a
// build configured without ads (GLOOP_ADS=OFF) puts the offline network in both whatever they say.
//
//     {"outside": "offline", "second": "house"}      config/ads.json, the desktop default
//     --ads test                                      the scripted network in both slots
//     --ads outside=test,second=house                 one slot each
//
// Clients: "offline" (never fills), "house" (our own cards), "test" (the scripted network, filling
// after a second).

#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdClient.h"

struct AdSlots {
    std::string outside = "offline";
    std::string second = "house";
};

class AdSetup {
  public:
    // The file beside the game's assets.
    static std::filesystem::path ConfigFile();
    // `slots` with what the file says over it; a missing file changes nothing, a broken one or an
    // unknown client name is logged and that entry ignored.
    static AdSlots ReadConfig(const std::filesystem::path& file, AdSlots slots);
    // Applies an `--ads` value; false (with `error` set) when it does not parse.
    static bool ApplySwitch(const std::string& value, AdSlots& slots, std::string& error);
    static bool IsClientName(const std::string& name);
    // A new client by name; the offline network for an unknown name.
    static std::unique_ptr<AdClient> MakeClient(const std::string& name);
    // Puts the clients in their slots (offline in both in a build without ads).
    static void Install(const AdSlots& slots);
    // The file, then the switch, then Install; false (with `error`) when the switch is wrong.
    static bool Configure(const std::string& adsSwitch, std::string& error);
};
