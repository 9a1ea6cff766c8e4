/*
 * Takes events off SDL's queue and routes each one. Quit, F11 and dropped files end here; the
 * rest, including window events already used for resizing, go on to SdlInput.
 */
#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include "platform/app/Application.h"
#include "platform/device/ImagePicker.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlInput.h"

void SdlEventPump::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

void SdlEventPump::Wait(int ms) {
    SDL_Event e;
    // The wait removes the event it returns from the queue, so it is handled here or it would be
    // lost.
    if (SDL_WaitEventTimeout(&e, ms)) Handle(e);
    Pump();
}

void SdlEventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::RequestQuit();
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                display_.OnResized();
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                display_.ToggleFullscreen();
                return;
            }
            break;
        case SDL_DROPFILE:
            if (e.drop.file) {
                ImagePicker::FileDropped(e.drop.file);
                // SDL allocates the dropped path and leaves freeing it to the receiver.
                SDL_free(e.drop.file);
            }
            return;
        default:
            break;
    }
    SdlInput::Handle(e);
}
