/*
 * Holds back scene loads while the browser's second data package is still coming. The gate asks
 * Complete() at a scene request until the answer is yes once.
 */
#include "platform/web/WebData.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Resources.h"

#ifdef __EMSCRIPTEN__
extern "C" int gloop_web_data_complete();

bool WebData::Complete() {
    return gloop_web_data_complete() != 0;
}
#else
bool WebData::Complete() {
    return true;
}
#endif

void WebData::HoldScenesUntilComplete() {
    SceneManager::SetLoadGate([complete = false](const std::string& name) mutable {
        if (complete) return true;
        const auto& names = SceneManager::SceneNames();
        if (!Complete()) return !names.empty() && name == names.front();
        // Kept in the lambda's own state, so the recorded misses are forgotten once.
        complete = true;
        Resources::ForgetMisses();
        Log::Debug("all of the game's data is in");
        return true;
    });
}
