/*
 * Sends each log line to the sink if one is set, otherwise to stderr, and remembers the keys of
 * warnings that must appear once.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <unordered_set>

namespace {
std::unordered_set<std::string>& OnceKeys() {
    static std::unordered_set<std::string> keys;
    return keys;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warn:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    // A sink gets every level whatever the verbose flag says; the filter below applies to stderr
    // only.
    if (sink_) {
        sink_(level, text);
        return;
    }
    if (level < LogLevel::Warn && !verbose_) return;
    std::fprintf(stderr, "gloop %s: %s\n", LevelName(level), text.c_str());
}

bool Log::WarnOnce(const std::string& key, const std::string& message) {
    if (!OnceKeys().insert(key).second) return false;
    Warn(message);
    return true;
}

void Log::ForgetOnce() {
    // Every key may warn again afterwards.
    OnceKeys().clear();
}
