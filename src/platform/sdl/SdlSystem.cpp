/*
 * Wraps SDL's folder, link, memory and rumble calls so that callers deal only in plain strings,
 * numbers and bools. Strings that SDL allocates are copied and freed before returning, and
 * failures come back as an empty string or false. Rumble and CloseRumble share one controller
 * handle, which is kept between calls and replaced once its pad is gone. Web builds ask WebDevice
 * first for links, memory and vibration.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include "platform/web/WebDevice.h"

namespace {
SDL_GameController*& OpenPad() {
    static SDL_GameController* pad = nullptr;
    return pad;
}

// The first attached controller, reopened when the one we held was unplugged.
SDL_GameController* Pad() {
    SDL_GameController*& pad = OpenPad();
    // Checked before the handle is used, since no pad can be queried or opened without this
    // subsystem.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    if (pad && !SDL_GameControllerGetAttached(pad)) {
        SDL_GameControllerClose(pad);
        pad = nullptr;
    }
    // A pad still held skips the loop; otherwise the first one that opens ends it.
    for (int i = 0; !pad && i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) pad = SDL_GameControllerOpen(i);
    return pad;
}
}  // namespace

std::string SdlSystem::BasePath() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string path = base;
    SDL_free(base);
    return path;
}

std::string SdlSystem::UserDataFolder(const char* organisation, const char* game, std::string& error) {
    char* folder = SDL_GetPrefPath(organisation, game);
    if (!folder) {
        error = SDL_GetError();
        return {};
    }
    std::string path = folder;
    SDL_free(folder);
    return path;
}

bool SdlSystem::OpenUrl(const std::string& url, std::string& error) {
#ifdef __EMSCRIPTEN__
    if (WebDevice::OpenUrl(url)) return true;
    error = "the browser did not open a tab";
    return false;
#endif
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

int SdlSystem::SystemRamMb() {
#ifdef __EMSCRIPTEN__
    // SDL knows nothing here; browsers that keep the figure to themselves (Safari, Firefox) get
    // a mid-range phone's.
    int mb = WebDevice::MemoryMb();
    return mb > 0 ? mb : 2048;
#endif
    return SDL_GetSystemRAM();
}

bool SdlSystem::Rumble() {
#ifdef __EMSCRIPTEN__
    if (WebDevice::Vibrate(70)) return true;  // a phone's own buzz before any gamepad
#endif
    SDL_GameController* pad = Pad();
    // The low-frequency motor runs weaker than the high one, for 70 ms; SDL returns 0 on success.
    return pad && SDL_GameControllerRumble(pad, 0x3000, 0x7000, 70) == 0;
}

void SdlSystem::CloseRumble() {
    SDL_GameController*& pad = OpenPad();
    if (pad) SDL_GameControllerClose(pad);
    // Clearing the shared handle lets a later Rumble open a pad again.
    pad = nullptr;
}
