#include "platform/app/Application.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/app/CommandLine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Browser.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/ImageWriter.h"
#include "platform/device/Vibration.h"
#if __has_include("platform/input/InputSystem.h")
#include "platform/input/InputSystem.h"
#define GLOOP_HAS_INPUT 1
#endif
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlEventPump.h"

void RegisterGameScenes();  // the game's scene list, in build order
// The game's scripted road (--autopilot), provided by the game itself.
void StartAutopilot(const std::string& folder);
int AutopilotExitCode();

namespace {
bool quitRequested = false;

// Keeps the loop at 60 frames a second when vsync is missing or the screen refreshes faster.
class FramePacer {
  public:
    FramePacer() : ticks_(SDL_GetPerformanceFrequency() / 60), next_(SDL_GetPerformanceCounter() + ticks_) {}
    void Wait() {
        Uint64 now = SDL_GetPerformanceCounter();
        if (now + 4 * ticks_ < next_ || now > next_ + 4 * ticks_) next_ = now;  // fell behind or clock jumped
        if (now < next_) SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / SDL_GetPerformanceFrequency()));
        next_ += ticks_;
    }
    void Reset() { next_ = SDL_GetPerformanceCounter() + ticks_; }

  private:
    Uint64 ticks_, next_;
};

bool WriteScreenshot(const std::shared_ptr<Texture>& frame, const std::string& file) {
    if (!frame || !ImageWriter::Write(*frame, file)) {
        Log::Error("could not write the screenshot ", file);
        return false;
    }
    return true;
}

std::unique_ptr<SdlDisplay> OpenDisplay(const CommandLine& options) {
    std::string error;
    if (options.headless) {
        auto d = SdlDisplay::OpenHeadless(options.width, options.height, error);
        if (!d) std::fprintf(stderr, "gloop: cannot draw offscreen (%s)\n", error.c_str());
        return d;
    }
    auto d = SdlDisplay::OpenWindow(error);
    if (!d)
        std::fprintf(stderr,
                     "gloop: no display to open a window on (%s); run with --headless to play without one\n",
                     error.c_str());
    return d;
}

void StartInput(const CommandLine& options) {
#ifdef GLOOP_HAS_INPUT
    InputSystem::Install();
    if (!options.record.empty() && !InputSystem::StartRecording(options.record))
        Log::Error("cannot record touches to ", options.record);
    if (!options.replay.empty() && !InputSystem::StartReplay(options.replay))
        Log::Error("cannot replay touches from ", options.replay);
#else
    if (!options.record.empty() || !options.replay.empty())
        Log::Error("touch recording needs the input system");
#endif
}

bool ReplayDone() {
#ifdef GLOOP_HAS_INPUT
    return InputSystem::ReplayFinished();
#else
    return true;
#endif
}

void StopInput() {
#ifdef GLOOP_HAS_INPUT
    InputSystem::StopRecording();
#endif
}

// Runs frames until the player quits, the frame count is reached or a headless replay ends; the
// last frame of a counted run is captured for --screenshot. Returns whether a capture was taken.
bool RunLoop(const CommandLine& options, SdlDisplay& display) {
    SdlEventPump pump(display);
    FramePacer pacer;
    bool captured = false;
    bool ok = true;
    for (long long frame = 0; !quitRequested && (!options.frames || frame < *options.frames); ++frame) {
        pump.Pump();
        if (display.Minimised()) {
            // Nothing is drawn or simulated while the window is away; the game resumes where it was.
            while (display.Minimised() && !quitRequested) pump.Wait(100);
            pacer.Reset();
            --frame;
            continue;
        }
        if (!options.screenshot.empty() && options.frames && frame + 1 == *options.frames) {
            RenderSystem::RequestCapture(
                [&](std::shared_ptr<Texture> t) { ok = WriteScreenshot(t, options.screenshot); });
            captured = true;
        }
        Engine::Frame();
        if (options.headless && !options.replay.empty() && ReplayDone()) break;
        if (display.windowed()) pacer.Wait();
    }
    if (!options.screenshot.empty() && !captured) {
        // The run ended some other way: draw the current state once more and keep that.
        RenderSystem::DrawFrame();
        ok = WriteScreenshot(Graphics::Backend()->ReadPixels(), options.screenshot);
    }
    return ok;
}

void SetHeadlessDrivers() {
    // Nothing may need a display or a sound card: the software renderer draws, the dummy driver plays.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}
}  // namespace

void Application::RequestQuit() {
    quitRequested = true;
}
bool Application::QuitRequested() {
    return quitRequested;
}

int Application::Run(const CommandLine& options) {
    Log::SetVerbose(options.verbose);
    quitRequested = false;
    if (options.headless) SetHeadlessDrivers();
    SDL_SetMainReady();
    auto display = OpenDisplay(options);
    if (!display) {
        SDL_Quit();
        return 1;
    }
    Graphics::SetBackend(&display->backend());
    AudioDevice::Open();
    Browser::launchEnabled = !options.headless;
    PlayerPrefs::Open(options.prefs.empty() ? PlayerPrefs::DefaultPath()
                                            : std::filesystem::path(options.prefs));
    RegisterGameScenes();
    const auto& names = SceneManager::SceneNames();
    std::string first = options.scene.empty() ? (names.empty() ? "" : names.front()) : options.scene;
    int code = 0;
    if (!SceneManager::Exists(first)) {
        Log::Error("there is no scene named '", first, "'");
        code = 2;
    } else {
        RenderSystem::Install();
        StartInput(options);
        SceneManager::LoadScene(first);
        Engine::ApplyPendingSceneLoad();
        if (!options.autopilot.empty()) StartAutopilot(options.autopilot);
        if (!RunLoop(options, *display)) code = 1;
        if (!options.autopilot.empty()) code = AutopilotExitCode();
    }
    StopInput();
    Engine::Shutdown();
    DeviceGallery::FinishPendingSaves();  // a picture being written is kept, and its path stored
    PlayerPrefs::Close();
    Resources::Clear();
    Graphics::SetBackend(nullptr);
    display.reset();
    AudioDevice::Close();
    Vibration::Shutdown();
    SDL_Quit();
    return code;
}
