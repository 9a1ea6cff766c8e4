#include "dev/Autopilot.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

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
int roadsPlanned = 0;
int roadsFinished = 0;

// Lives in PlayRoads' frame. The frame goes without reaching the end of the list when the run's
// sequence is stopped or its object destroyed (or the game shuts down in the middle of a road);
// the run then ends as a failure that names the road, instead of leaving the game running with
// nobody at the wheel or the run's outcome unsaid.
struct RunWatch {
    const char* road = "first";  // the road being played
    bool ended = false;
    ~RunWatch();
};

// Ends the run with its code; a run that fell short says in which road and how far it got.
double WallNow() {
    if (Autopilot::wallSeconds) return Autopilot::wallSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Whether `seconds` have passed since `gameStart` / `wallStart` on both clocks.
bool BothPassed(double gameStart, double wallStart, float seconds) {
    return Time::timeAsDouble - gameStart >= seconds && WallNow() - wallStart >= seconds;
}

// The time limit of one step, counted on both clocks from its start.
struct StepClock {
    double game = Time::timeAsDouble;
    double wall = WallNow();
    bool Up(float seconds) const { return BothPassed(game, wall, seconds); }
};

void EndRun(bool ok, const char* stoppedIn) {
    if (stoppedIn)
        Log::Error("autopilot: the run stopped in the ", stoppedIn, " road; ", roadsFinished, " of ",
                   roadsPlanned, " roads finished");
    exitCode = ok && !stoppedIn ? 0 : 1;
    state = State::Done;
    Application::RequestQuit();
}

RunWatch::~RunWatch() {
    if (!ended && state == State::Running) EndRun(false, road);
}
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
    roadsPlanned = roadsFinished = 0;
    return pilot;
}

void Autopilot::ResetStatics() {
    state = State::Idle;
    exitCode = 0;
    roadsPlanned = roadsFinished = 0;
    wallSeconds = nullptr;
}

bool Autopilot::Running() {
    return state == State::Running;
}
bool Autopilot::Finished() {
    return state == State::Done;
}
int Autopilot::ExitCode() {
    return state == State::Done && roadsFinished == roadsPlanned ? exitCode : 1;
}
int Autopilot::RoadsFinished() {
    return roadsFinished;
}
int Autopilot::RoadsPlanned() {
    return roadsPlanned;
}

void Autopilot::Start() {
    lastShotTime_ = Time::timeAsDouble;
    lastShotWall_ = WallNow();
    StartCoroutine(PlayRoads());
}

void Autopilot::Update() {
    if (state != State::Running || !BothPassed(lastShotTime_, lastShotWall_, kStallSeconds)) return;
    Fail("no picture for " + std::to_string(static_cast<int>(kStallSeconds)) + " s: a step never came back");
    StopAllCoroutines();  // the run's watch ends it, naming the road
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
    lastShotTime_ = Time::timeAsDouble;
    lastShotWall_ = WallNow();
    if (onShot) onShot(label);
}

Coroutine Autopilot::WaitForScene(const std::string& scene, float seconds) {
    const StepClock clock;
    while (ok_ && SceneManager::GetActiveScene().name != scene) {
        if (clock.Up(seconds)) Fail("scene " + scene + " never came");
        co_await NextFrame();
    }
}

Coroutine Autopilot::WaitForObject(const std::string& name, float seconds) {
    const StepClock clock;
    while (ok_ && !GameObject::Find(name)) {
        if (clock.Up(seconds)) Fail("'" + name + "' never showed");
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
    for (const StepClock clock; !GameObject::Find("HouseAdClose") && !clock.Up(kStepSeconds);)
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

// A road counts as finished only when its own sequence reached its end with every step done: a
// fault inside it is caught here (and named), and a road the scheduler handed back before its end
// is caught by the check of its state, whichever way that came about.
Coroutine Autopilot::PlayRoad(const AutopilotRoad& road, bool& finished) {
    Coroutine play = road.play(*this);
    try {
        co_await play;
    } catch (const std::exception& e) {
        Fail(std::string("the ") + road.mode + " road broke off: " + e.what());
    }
    if (ok_ && !play.done()) Fail(std::string("the ") + road.mode + " road was left before its end");
    finished = ok_ && play.done();
}

Coroutine Autopilot::PlayRoads() {
    const std::vector<AutopilotRoad> list = roads;  // the run's own copy: the field may change
    roadsPlanned = static_cast<int>(list.size());
    RunWatch watch;
    for (size_t i = 0; i < list.size() && ok_; ++i) {
        watch.road = list[i].mode;
        if (i > 0) co_await BackToHub();
        if (!ok_) break;
        Log::Debug("autopilot: the ", list[i].mode, " road");
        bool finished = false;
        co_await PlayRoad(list[i], finished);
        if (!finished) break;
        ++roadsFinished;
    }
    watch.ended = true;
    EndRun(ok_, roadsFinished < roadsPlanned ? list[static_cast<size_t>(roadsFinished)].mode : nullptr);
}
