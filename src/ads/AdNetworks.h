#pragma once
// Which ad clients the game talks to. Until a real client is installed, both networks are offline
// test networks that never fill.

#include <memory>

#include "ads/AdClient.h"

class AdNetworks {
  public:
    // The outside network (tried first) and the engine maker's network (the fallback).
    static AdClient& Outside();
    static AdClient& Second();
    // Replaces a client, which keeps the listeners of the one before; nullptr puts a fresh offline
    // network back with none (tests start with that).
    static void SetOutside(std::unique_ptr<AdClient> client);
    static void SetSecond(std::unique_ptr<AdClient> client);
};
