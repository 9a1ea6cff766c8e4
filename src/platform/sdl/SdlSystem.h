#pragma once
// The system services the engine takes from SDL, as plain calls: folders, the browser, the
// memory size and a game controller's rumble. Only this backend (and the application) include
// SDL; the device and file services above it call these.

#include <string>

class SdlSystem {
  public:
    // The folder the program runs from; empty when SDL cannot tell.
    static std::string BasePath();
    // The user data folder SDL gives this game (created if missing); empty with `error` set when
    // there is none.
    static std::string UserDataFolder(const char* organisation, const char* game, std::string& error);
    // Hands a checked address to the system's opener; false with `error` set when it refused.
    static bool OpenUrl(const std::string& url, std::string& error);
    // The machine's memory in megabytes.
    static int SystemRamMb();
    // One short buzz on the first attached game controller; false when there is none or it
    // cannot rumble.
    static bool Rumble();
    // Lets go of the controller Rumble() opened.
    static void CloseRumble();
};
