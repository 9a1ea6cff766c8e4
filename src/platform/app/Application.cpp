#include "platform/app/Application.h"

#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

void RegisterGameScenes();  // the game's scene list, in build order

namespace {
bool quitRequested = false;
}

void Application::RequestQuit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }

int Application::Run(const CommandLine& options) {
    Log::SetVerbose(options.verbose);
    PlayerPrefs::Open(options.prefs.empty() ? PlayerPrefs::DefaultPath() : std::filesystem::path(options.prefs));
    RegisterGameScenes();
    const auto& names = SceneManager::SceneNames();
    std::string first = options.scene.empty() ? (names.empty() ? "" : names.front()) : options.scene;
    if (!SceneManager::Exists(first)) {
        Log::Error("there is no scene named '", first, "'");
        PlayerPrefs::Close();
        return 2;
    }
    SceneManager::LoadScene(first);
    Engine::ApplyPendingSceneLoad();
    long long frame = 0;
    while (!quitRequested && (!options.frames || frame < *options.frames)) {
        Engine::Frame();
        ++frame;
    }
    Engine::Shutdown();
    PlayerPrefs::Close();
    return 0;
}
