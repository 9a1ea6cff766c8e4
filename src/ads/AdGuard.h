#pragma once
// The boundary between the game and an ad network: whatever a network throws while loading,
// showing or calling back is caught here, logged with its message, and play goes on.

#include <exception>
#include <utility>

#include "platform/core/Log.h"

// Runs `body`; true when it finished, false when it threw (logged as "ads: <what> failed: <why>").
template <class F>
bool AdGuard(const char* what, F&& body) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (const std::exception& e) {
        Log::Warn("ads: ", what, " failed: ", e.what());
    } catch (...) {
        Log::Warn("ads: ", what, " failed: unknown error");
    }
    return false;
}
