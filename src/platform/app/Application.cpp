#include "platform/app/Application.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/app/CommandLine.h"
#include "platform/app/GameDescriptor.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/HeapSettings.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Browser.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/ImageWriter.h"
#include "platform/device/Vibration.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/web/FrameClock.h"
#include "platform/web/WebData.h"
#include "platform/web/WebLoop.h"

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
    InputSystem::Install();
    if (!options.record.empty() && !InputSystem::StartRecording(options.record))
        Log::Error("cannot record touches to ", options.record);
    if (!options.replay.empty() && !InputSystem::StartReplay(options.replay))
        Log::Error("cannot replay touches from ", options.replay);
}

void SetHeadlessDrivers() {
    // Nothing may need a display or a sound card: the software renderer draws, the dummy driver plays.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Everything one run holds between Start() and Finish().
struct LoopState {
    CommandLine options;
    GameDescriptor game;
    std::unique_ptr<SdlDisplay> display;
    std::unique_ptr<SdlEventPump> pump;
    std::unique_ptr<FramePacer> pacer;
    long long frame = 0;
    bool sceneLoaded = false;  // the services and the first scene are up
    bool captured = false;     // the counted run's last frame was captured for --screenshot
    bool ok = true;            // every screenshot was written
    int code = 0;
};
std::unique_ptr<LoopState> run;

bool LastFrameOfCountedRun(const LoopState& r) {
    return r.options.frames && r.frame + 1 == *r.options.frames;
}

bool LoadFirstScene(LoopState& r) {
    if (r.game.registerScenes) r.game.registerScenes();
    const auto& names = SceneManager::SceneNames();
    std::string first = r.options.scene.empty() ? (names.empty() ? "" : names.front()) : r.options.scene;
    if (!SceneManager::Exists(first)) {
        Log::Error("there is no scene named '", first, "'");
        r.code = 2;
        return false;
    }
    RenderSystem::Install();
    StartInput(r.options);
    SceneManager::LoadScene(first);
    Engine::ApplyPendingSceneLoad();
    if (!r.options.autopilot.empty()) {
        if (r.game.startAutopilot)
            r.game.startAutopilot(r.options.autopilot);
        else
            Log::Error("this game has no autopilot");
    }
    return true;
}

// The run ended some other way than on its counted last frame: draw the current state once more
// and keep that.
void WriteFinalScreenshot(LoopState& r) {
    if (r.options.screenshot.empty() || r.captured) return;
    RenderSystem::DrawFrame();
    r.ok = WriteScreenshot(Graphics::Backend()->ReadWindowPixels(), r.options.screenshot);
}

// The save in the user's data folder recovers from anything; a path given with --prefs that holds
// no regular file (a folder, say) is the player's mistake, and is left alone.
bool OpenPrefs(const CommandLine& options) {
    if (options.prefs.empty()) return PlayerPrefs::Open(PlayerPrefs::DefaultPath());
    const std::filesystem::path file(options.prefs);
    if (PlayerPrefs::Open(file, PlayerPrefs::OddEntry::Refuse)) return true;
    Log::Error("--prefs ", file.string(), " is not a regular file; nothing was changed");
    return false;
}

// A step of the game that is not drawn: the steps a slow frame owes run before the one shown.
bool UndrawnStep() {
    RenderSystem::Uninstall();
    bool more = Application::Step();
    RenderSystem::Install();
    return more;
}

// In a window the game clock follows real time: every step is still the fixed 1/60 s, but a frame
// that took longer runs the steps it owes (capped, so a stall does not race ahead) and draws once.
bool WindowedFrame(FrameClock& clock) {
    double nowMs = static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    int steps = clock.TicksFor(nowMs);
    bool more = true;
    for (int i = 1; i < steps && more; ++i) more = UndrawnStep();
    if (more && steps > 0) more = Application::Step();
    return more;
}

// The sound device opens, and sounds in another format start converting, once the first frame is
// on screen: start-up waits for neither, and the sounds asked for meanwhile start when ready.
void StartSound() {
    AudioClip::ConvertWaitingClips();
    AudioDevice::AllowOpenOnFirstUse(true);
    AudioDevice::OpenIfAsked();
}

void ShutDownServices(LoopState& r) {
    InputSystem::StopRecording();
    Engine::Shutdown();
    DeviceGallery::FinishPendingSaves();  // a picture being written is kept, and its path stored
    PlayerPrefs::Close();
    Resources::Clear();
    Graphics::SetBackend(nullptr);
    r.display.reset();
    AudioDevice::Close();
    AudioDevice::AllowOpenOnFirstUse(false);
    Vibration::Shutdown();
}
}  // namespace

void Application::RequestQuit() {
    quitRequested = true;
}
bool Application::QuitRequested() {
    return quitRequested;
}
void Application::ForgetQuit() {
    quitRequested = false;
}

int Application::Run(const CommandLine& options, const GameDescriptor& game) {
    HeapSettings::KeepBigBlocksInTheirOwnMappings();
#ifdef __EMSCRIPTEN__
    WebData::HoldScenesUntilComplete();        // most of the data is still downloading
    if (Start(options, game)) WebLoop::Run();  // the browser runs the frames from here on
    return Finish();
#else
    if (Start(options, game)) {
        FrameClock clock;
        // Headless runs and tests keep one step per frame, so they stay exact and repeatable.
        while (run->display->windowed() ? WindowedFrame(clock) : Step()) Pace();
    }
    return Finish();
#endif
}

bool Application::Start(const CommandLine& options, const GameDescriptor& game) {
    run = std::make_unique<LoopState>();
    run->options = options;
    run->game = game;
    Log::SetVerbose(options.verbose);
    quitRequested = false;
    if (options.headless) SetHeadlessDrivers();
    SDL_SetMainReady();
    run->display = OpenDisplay(options);
    if (!run->display) {
        run->code = 1;
        return false;
    }
    Graphics::SetBackend(&run->display->backend());
    if (!game.backdropSprite.empty())
        if (auto backdrop = Resources::LoadSprite(game.backdropSprite))
            run->display->backend().SetBackdrop(backdrop->texture);
    Browser::launchEnabled = !options.headless;
    ImagePicker::desktopChooserEnabled = !options.headless;
    ImagePicker::scriptedAnswer = options.photo;
    if (!OpenPrefs(options)) {
        run->code = 2;
        return false;
    }
    run->sceneLoaded = LoadFirstScene(*run);
    if (!run->sceneLoaded) return false;
    run->pump = std::make_unique<SdlEventPump>(*run->display);
    run->pacer = std::make_unique<FramePacer>();
    return true;
}

// Runs one frame unless the player quit, the frame count is reached or a headless replay ended;
// the last frame of a counted run is captured for --screenshot.
bool Application::Step() {
    LoopState& r = *run;
    if (quitRequested || (r.options.frames && r.frame >= *r.options.frames)) return false;
    r.pump->Pump();
    if (r.display->Minimised()) {
        // Nothing is drawn or simulated while the window is away; the game resumes where it was.
        while (r.display->Minimised() && !quitRequested) r.pump->Wait(100);
        r.pacer->Reset();
        return !quitRequested;
    }
    if (!r.options.screenshot.empty() && LastFrameOfCountedRun(r)) {
        RenderSystem::RequestCapture(
            [&r](std::shared_ptr<Texture> t) { r.ok = WriteScreenshot(t, r.options.screenshot); },
            /*wholeWindow=*/true);
        r.captured = true;
    }
    if (r.frame == 1) StartSound();
    Engine::Frame();
    ++r.frame;
    return !(r.options.headless && !r.options.replay.empty() && InputSystem::ReplayFinished());
}

void Application::Pace() {
    if (run->display->windowed()) run->pacer->Wait();
}

int Application::Finish() {
    LoopState& r = *run;
    if (r.sceneLoaded) {
        WriteFinalScreenshot(r);
        if (!r.ok) r.code = 1;
        if (!r.options.autopilot.empty()) r.code = r.game.autopilotExitCode ? r.game.autopilotExitCode() : 1;
    }
    if (r.display) ShutDownServices(r);
    SDL_Quit();
    int code = r.code;
    run.reset();
    return code;
}
