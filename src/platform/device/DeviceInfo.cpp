/*
 * Reports facts about the machine and the game, taking memory from SDL, the size from Screen and
 * the version from the build, and turns the system clock into a local date that Format can write
 * as text.
 */
#include "platform/device/DeviceInfo.h"

#include <cstdio>
#include <ctime>

#include "platform/core/Screen.h"
#include "platform/sdl/SdlSystem.h"

#ifndef GLOOP_VERSION
#define GLOOP_VERSION "0.0.0"
#endif

namespace {
std::string Padded(int v, int width) {
    char buf[16];
    // The width comes from the argument and is a minimum: 7 with width 2 gives "07", while a
    // longer number is kept whole.
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}
}  // namespace

std::string LocalDateTime::Format(const std::string& pattern) const {
    struct Token {
        const char* text;
        int value;
        int width;
    };
    const Token tokens[] = {{"yyyy", year, 4}, {"MM", month, 2},  {"dd", day, 2},
                            {"HH", hour, 2},   {"mm", minute, 2}, {"ss", second, 2}};
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (const Token& t : tokens) {
            std::string_view tv(t.text);
            // Case matters, as MM is the month and mm the minute. For March 2024, "yyyy-MM" fills
            // the year, copies the dash and gives "2024-03".
            if (pattern.compare(i, tv.size(), tv) == 0) {
                out += Padded(t.value, t.width);
                i += tv.size();
                matched = true;
                break;
            }
        }
        if (!matched) out += pattern[i++];
    }
    return out;
}

int DeviceInfo::SystemMemorySizeMB() {
    return SdlSystem::SystemRamMb();
}
std::string DeviceInfo::ApplicationIdentifier() {
    return "com.gloopgames.gloop";
}
std::string DeviceInfo::Version() {
    return GLOOP_VERSION;
}
int DeviceInfo::ScreenWidth() {
    return Screen::width;
}
int DeviceInfo::ScreenHeight() {
    return Screen::height;
}

LocalDateTime DeviceInfo::Now() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
