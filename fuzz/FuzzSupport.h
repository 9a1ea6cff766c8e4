#pragma once
// Shared by the harnesses: a silent log (a fuzzer runs millions of inputs, and the game's warnings
// about broken input are expected there), a store document turned into the live in-memory store,
// and a check that ends the run with a message the crash report shows.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFormat.h"

namespace FuzzSupport {

inline void QuietLog() {
    static const bool once = [] {
        Log::SetSink([](LogLevel, const std::string&) {});
        return true;
    }();
    (void)once;
}

// Aborts (the fuzzer keeps the input) when a property the code promises does not hold.
inline void Expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// Opens an in-memory store holding what `text` decodes to; false when it is no store document.
inline bool OpenStoreFrom(std::string_view text) {
    PlayerPrefs::Close();
    PlayerPrefs::Open({});
    std::string error;
    auto decoded = PrefsFormat::Decode(text, error);
    if (!decoded) return false;
    for (const auto& [key, value] : decoded->values) {
        if (auto* i = std::get_if<int>(&value))
            PlayerPrefs::SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value))
            PlayerPrefs::SetFloat(key, *f);
        else
            PlayerPrefs::SetString(key, std::get<std::string>(value));
    }
    return true;
}

}  // namespace FuzzSupport
