#pragma once
// Facts about the device and the game: memory, the game's identifier and version, the local date
// and time, the screen size.

#include <string>

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    // Fills the tokens yyyy, MM, dd, HH, mm, ss ("yyyy-MM-dd_HH-mm-ss"); other characters are kept.
    std::string Format(const std::string& pattern) const;
};

class DeviceInfo {
  public:
    static int SystemMemorySizeMB();
    static std::string ApplicationIdentifier();
    static std::string Version();
    static LocalDateTime Now();
    static int ScreenWidth();
    static int ScreenHeight();
};
