#pragma once
// A clean engine for each test: no objects, no scenes, no hooks, the clock at frame 0, the default
// 750 x 1334 screen (a test that changed it must not shape the next one's grids), logs captured.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameArea.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/device/Vibration.h"

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Shutdown();
        SceneManager::ClearRegistry();
        Log::ForgetOnce();
        Random::InitState(12345);
        GameArea::SetWindow(750, 1334);
        Vibration::ResetCount();  // a nudge left shaking by the test before would move this one's frames
        Log::SetSink([this](LogLevel level, const std::string& text) {
            if (level >= LogLevel::Warn) logged.push_back(text);
        });
    }
    void TearDown() override {
        Engine::Shutdown();
        SceneManager::ClearRegistry();
        Log::SetSink(nullptr);
    }
    // Lines logged at warning level or above that contain `part`.
    int LoggedCount(const std::string& part) const {
        int n = 0;
        for (auto& l : logged) n += l.find(part) != std::string::npos;
        return n;
    }
    // Loads a scene right away, as the game does at start-up.
    void Load(const std::string& name) {
        SceneManager::LoadScene(name);
        Engine::ApplyPendingSceneLoad();
    }
    std::vector<std::string> logged;
};
