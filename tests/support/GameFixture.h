#pragma once
// A fresh run of the whole game for scene tests: a clean engine with input, the game's scenes
// registered, the run's statics back at their program-start values, and a save file of the test's
// own, pictures saved into a folder of the test's own. Restart() is a new process on the same save file.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ads/AdNetworks.h"
#include "menus/GameScenes.h"
#include "platform/core/Scene.h"
#include "platform/device/Browser.h"
#include "platform/device/DeviceGallery.h"
#include "platform/input/InputFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quest/QuestChallengesData.h"
#include "state/GameManager.h"
#include "state/RunState.h"

class GameFixture : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("gloop-game-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = dir / "prefs.json";
        StartRun();
    }
    void TearDown() override {
        Engine::Shutdown();
        DeviceGallery::Reset();
        GalleryPaths::SetPicturesFolder({});
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
        InputFixture::TearDown();
    }
    // Ends this run and starts a new one on the same save file, as a new process would.
    void Restart() {
        Engine::Shutdown();
        PlayerPrefs::Close();
        StartRun();
    }
    // Loads a scene at once and runs its first frame.
    void Enter(const std::string& scene) {
        Load(scene);
        TestDriver::RunFrames(1);
    }
    std::string ActiveScene() const { return SceneManager::GetActiveScene().name; }
    static bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }

    std::filesystem::path dir, store;

  private:
    void StartRun() {
        PlayerPrefs::Open(store);
        ResetRunState();
        GalleryPaths::SetPicturesFolder(dir / "Pictures");
        Browser::launchEnabled = false;
        Browser::opened.clear();
        SceneManager::ClearRegistry();
        RegisterGameScenes();
        InputSystem::Reset();
        InputSystem::Install();
    }
};
