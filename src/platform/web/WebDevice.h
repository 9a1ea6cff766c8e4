#pragma once
// The phone's services as a browser offers them: vibration through navigator.vibrate, the memory
// size from navigator.deviceMemory, and opening an address in a new tab. Outside a browser each
// reports that it is not there.

#include <string>

class WebDevice {
  public:
    // One buzz of `ms` milliseconds; false where the browser cannot vibrate.
    static bool Vibrate(int ms);
    // The device's memory in megabytes as the browser tells it (rounded, at most 8 GB); 0 when
    // it does not.
    static int MemoryMb();
    // Opens `url` in a new tab: at once while the player's tap still counts as a gesture, else on
    // their next tap, so that pop-up blockers let it through. False when it cannot be opened.
    static bool OpenUrl(const std::string& url);
};
