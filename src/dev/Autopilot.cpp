#include "dev/Autopilot.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "ads/HouseAdCard.h"
#include "ads/adsManager.h"
#include "dev/MemoryLog.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/device/ImageWriter.h"
#include "platform/device/ScreenCapture.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TestDriver.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

namespace {
enum class State { Idle, Running, Done };
State state = State::Idle;
int exitCode = 0;
}  // namespace

Autopilot* Autopilot::Begin(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    GameObject* o = GameObject::Create("Autopilot");
    DontDestroyOnLoad(o);
    Autopilot* pilot = o->AddComponent<Autopilot>();
    pilot->folder = folder;
    state = State::Running;
    exitCode = 0;
    return pilot;
}

void Autopilot::ResetStatics() {
    state = State::Idle;
    exitCode = 0;
}

bool Autopilot::Running() {
    return state == State::Running;
}
bool Autopilot::Finished() {
    return state == State::Done;
}
int Autopilot::ExitCode() {
    return state == State::Done ? exitCode : 1;
}

void Autopilot::Start() {
    StartCoroutine(PlayRoads());
}

void Autopilot::Fail(const std::string& why) {
    if (ok_) Log::Error("autopilot: ", why);
    ok_ = false;
}

Coroutine Autopilot::Shot(const std::string& label) {
    co_await WaitForEndOfFrame();
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s.png", ++shots_, label.c_str());
    if (!ImageWriter::WritePng(*ScreenCapture::Capture(), folder / name))
        Fail(std::string("could not write ") + name);
    if (!memoryLog_) memoryLog_ = std::make_unique<MemoryLog>(folder);
    memoryLog_->Record(name);
    if (onShot) onShot(label);
}

Coroutine Autopilot::WaitForScene(const std::string& scene, float seconds) {
    float waited = 0;
    while (ok_ && SceneManager::GetActiveScene().name != scene) {
        if (waited > seconds) Fail("scene " + scene + " never came");
        waited += 1.f / 60.f;
        co_await NextFrame();
    }
}

Coroutine Autopilot::WaitForObject(const std::string& name, float seconds) {
    float waited = 0;
    while (ok_ && !GameObject::Find(name)) {
        if (waited > seconds) Fail("'" + name + "' never showed");
        waited += 1.f / 60.f;
        co_await NextFrame();
    }
}

Coroutine Autopilot::WaitForOutsideObject(const std::string& name, float wallSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(wallSeconds);
    while (ok_ && !GameObject::Find(name)) {
        if (std::chrono::steady_clock::now() > deadline) Fail("'" + name + "' never showed");
        co_await NextFrame();
    }
}

// An ad break's overlay takes every tap while it shows; a player waits for it to go.
Coroutine Autopilot::WaitForAdBreak() {
    bool hadBreak = false;
    while (adsManager::instance && adsManager::instance->canvasObject &&
           adsManager::instance->canvasObject->activeSelf()) {
        hadBreak = true;
        co_await NextFrame();
    }
    if (!hadBreak && !HouseAdCard::Open()) co_return;
    for (int i = 0; i < 3; ++i) co_await NextFrame();  // the network's answer comes a frame later
    co_await CloseHouseCard();
}

Coroutine Autopilot::CloseHouseCard() {
    HouseAdCard* card = HouseAdCard::Open();
    if (!card || card->format != AdFormat::Interstitial) co_return;
    for (float waited = 0; !GameObject::Find("HouseAdClose") && waited < kStepSeconds;
         waited += Time::deltaTime)
        co_await NextFrame();
    Vector2 at;
    if (!TestDriver::ScreenPositionOf(GameObject::Find("HouseAdClose"), at)) {
        Fail("the house card's close button never showed");
        co_return;
    }
    InputScript& script = InputSystem::Script();
    script.Press(0, at);
    script.Release(0);
    co_await WaitForSeconds(0.3f);
}

Coroutine Autopilot::Tap(const std::string& name) {
    co_await WaitForObject(name, kStepSeconds);
    co_await WaitForAdBreak();
    if (!ok_) co_return;
    Vector2 at;
    bool onScreen = TestDriver::ScreenPositionOf(GameObject::Find(name), at) && at.x >= 0 && at.y >= 0 &&
                    at.x < Screen::width && at.y < Screen::height;
    if (!onScreen) {
        Fail("'" + name + "' is not on screen");
        co_return;
    }
    InputScript& script = InputSystem::Script();
    script.Press(0, at);
    script.Release(0);
    co_await WaitForSeconds(0.1f);
}

// A quick swipe from right to left: the hub's pager turns one page on.
Coroutine Autopilot::SwipeLeft() {
    co_await WaitForAdBreak();
    float y = Screen::height * 0.45f;
    InputScript& script = InputSystem::Script();
    script.Press(0, {Screen::width * 0.8f, y});
    script.MoveAlong(0, {{Screen::width * 0.8f, y}, {Screen::width * 0.2f, y}}, 10);
    script.Release(0);
    co_await WaitForSeconds(1.2f);
}

// Rubs the middle of the screen in slow circles, like a finger playing with the slime.
Coroutine Autopilot::Squish(float seconds) {
    Vector2 centre{Screen::width * 0.5f, Screen::height * 0.45f};
    float r = Screen::width * 0.15f;
    int frames = static_cast<int>(seconds * 60);
    std::vector<Vector2> path;
    for (int i = 0; i <= frames; i += 4) {
        float a = i * 0.05f;
        path.push_back({centre.x + r * std::cos(a), centre.y + r * 0.6f * std::sin(a * 1.3f)});
    }
    InputScript& script = InputSystem::Script();
    script.Press(0, path.front());
    script.MoveAlong(0, path, frames);
    script.Release(0);
    co_await WaitForSeconds(seconds + 0.1f);
}

Coroutine Autopilot::BackToHub() {
    if (SceneManager::GetActiveScene().name == "ModeSelection") co_return;
    co_await TapInto("HomeButton", "ModeSelection");
}

Coroutine Autopilot::TapInto(const std::string& button, const std::string& scene, float settle) {
    co_await Tap(button);
    co_await WaitForScene(scene, kStepSeconds);
    co_await WaitForSeconds(settle);
}

Coroutine Autopilot::PastAdBreak(float settle) {
    co_await WaitForAdBreak();
    co_await WaitForSeconds(settle);
}

Coroutine Autopilot::TapThenShot(const std::string& button, float seconds, const std::string& label) {
    co_await Tap(button);
    co_await WaitForSeconds(seconds);
    co_await Shot(label);
}

Coroutine Autopilot::PlayRoads() {
    bool first = true;
    for (const AutopilotRoad& road : roads) {
        if (!ok_) break;
        if (!first) co_await BackToHub();
        first = false;
        Log::Debug("autopilot: the ", road.mode, " road");
        co_await road.play(*this);
    }
    exitCode = ok_ ? 0 : 1;
    state = State::Done;
    Application::RequestQuit();
}
