// The touch controller played through the engine: scripted fingers, the main camera, the event
// system's "over a control" test, the spring gate's settling count and the classic progress bar.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "platform/core/Screen.h"
#include "platform/device/Vibration.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TestDriver.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "quest/QuestChallengesData.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "state/CoinAnim.h"
#include "state/CoinWalletPrefab.h"
#include "state/ProgressBar.h"
#include "state/SlimeDataManager.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// A play scene: a camera showing 100 screen pixels per world unit with (0, 0) at the screen's
// centre, the slime body, and optionally a full-screen control over it.
class SlimeControllerTest : public EngineFixture {
  protected:
    struct Options {
        // A plain function pointer, so a lambda given here can capture nothing.
        void (*modes)(SlimeController&) = nullptr;
        bool blocker = false;
        bool classic = false;
        int gridHeight = 40;
        float gridScale = 0.2f;
    };
    // Press state, settling time and mode flags are statics that outlive a scene, so they are
    // cleared before and after a test. Without that, a finger left down by one test would count in
    // the next.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::width = 750, Screen::height = 1334;
        InputSystem::Reset();
        InputSystem::Install();
        SlimeDataManager::ResetAllFlags();
        SlimeController::m_bDown = false;
        SlimeController::m_fUpDelay = 0;
    }
    void TearDown() override {
        InputSystem::Reset();
        SlimeController::m_bDown = false;
        SlimeController::m_fUpDelay = 0;
        QuestChallengesData::SlimeVibration = false;
        // Set by BuildClassic alone; the other scenes open no store.
        if (!prefsDir.empty()) {
            PlayerPrefs::Close();
            fs::remove_all(prefsDir);
        }
        EngineFixture::TearDown();
        // One test changes the screen height, so the usual size is put back for whatever runs
        // next.
        Screen::width = 750, Screen::height = 1334;
    }

    // Registers a scene whose builder creates the objects, loads it and runs one frame, so the
    // components have started when a test takes over. The builder holds a copy of the options and
    // sets grid and controller, which are null until Build has run.
    void Build(const Options& o) {
        SceneManager::Register("Slime", [this, o] {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->transform->localPosition = {0, 0, -10};
            // Half the view height in world units: 1334 / 200 = 6.67, so 13.34 units span 1334
            // pixels, 100 pixels each. Px relies on this scale.
            cam->AddComponent<Camera>()->orthographicSize = Screen::height / 200.f;
            GameObject* g = GameObject::Create("VectorGrid");
            grid = g->AddComponent<VectorGrid>();
            g->AddComponent<MeshFilter>();
            grid->m_RenderMode = VectorGrid::RenderMode::Plane;
            grid->m_GridHeight = o.gridHeight;
            grid->m_GridScale = o.gridScale;
            grid->m_SpringStiffness = 0.2f;
            GameObject* c = GameObject::Create("SlimeController");
            controller = c->AddComponent<SlimeController>();
            // Applied inside the builder, before the first frame, so the controller starts with
            // its mode already chosen and can tune the grid before its points are built.
            if (o.modes) o.modes(*controller);
            grid->_SlimeController = c;
            GameObject* canvas = UIFactory::CreateCanvas("Canvas")->gameObject;
            // Far larger than the 750 by 1334 screen, so a press at whatever position lands on a
            // control.
            if (o.blocker) UIFactory::CreateImage("Blocker", canvas->transform, {}, {4000, 4000});
            if (o.classic) BuildClassic(g, canvas);
        });
        Load("Slime");
        Engine::RunFrames(1);
    }
    // Adds what classic play needs: an open store, the mode holder, a coin wallet and a progress
    // bar. It writes to the controller, so the builder must have created that first.
    void BuildClassic(GameObject* g, GameObject* canvas) {
        prefsDir = fs::temp_directory_path() / ("gloop-slime-" + std::to_string(::getpid()));
        fs::create_directories(prefsDir);
        PlayerPrefs::Open(prefsDir / "prefs.json");
        auto* box = g->AddComponent<BoxCollider2D>();
        box->size = {5.5f, 9.5f};
        // Starts disabled so that the classic test can see the press enable it and the release
        // disable it again.
        box->SetEnabled(false);
        GameObject* holder = GameObject::Create("SlimeDataManager");
        holder->AddComponent<SlimeDataManager>()->ClassicMode = true;
        wallet = CoinWalletPrefab(canvas->transform)->GetComponent<CoinAnim>();
        // Short flights let the coins land within the frames the classic test waits.
        wallet->Animation_Delay = 0.f, wallet->Min_AnimDuration = 0.1f, wallet->Max_AnimDuration = 0.15f;
        Image* bar = UIFactory::CreateImage("ProgressBar", canvas->transform, {0, -500}, {600, 72});
        bar->type = Image::Type::Filled;
        bar->raycastTarget = false;
        bar->gameObject->AddComponent<ProgressBar>()->CoinTarget = bar->gameObject;
        controller->ProgressBarImage = bar->gameObject;
        controller->Speed_ProgressBar = 3.f;  // full after 20 frames
        controller->classicMode = true;
    }
    // Screen pixels of a world point on the slime's plane.
    static Vector2 Px(float x, float y) {
        // Screen y grows upwards here: with the usual size, the point (1, 0) is pixel (475, 667).
        return {Screen::width / 2.f + 100.f * x, Screen::height / 2.f + 100.f * y};
    }
    // Largest positive z among the points within 0.3 units of the spot. It starts from 0, so
    // points raised the other way, or no points at all, give 0.
    float DepthNear(float x, float y) const {
        float deepest = 0;
        const VectorGridData& d = grid->data();
        for (int i = 0; i < d.count(); ++i)
            if (std::hypot(d.px[i] - x, d.py[i] - y) < 0.3f) deepest = std::max(deepest, d.pz[i]);
        return deepest;
    }
    // Takes z in both directions, so 0 means that no point has left the plane. Sideways movement
    // does not show here.
    float Deepest() const {
        float deepest = 0;
        for (int i = 0; i < grid->data().count(); ++i)
            deepest = std::max(deepest, std::fabs(grid->data().pz[i]));
        return deepest;
    }

    VectorGrid* grid = nullptr;
    SlimeController* controller = nullptr;
    CoinAnim* wallet = nullptr;
    fs::path prefsDir;
};

TEST_F(SlimeControllerTest, TwoFingersPushOnlyInFramesWhereTheFirstTouchMoves) {
    Build({});
    InputScript& s = InputSystem::Script();
    const long long start = s.cursor();
    s.Press(0, Px(-1, 0));
    s.Wait(10);
    // Turns the script back to where the first finger began, so that both fingers act in the same
    // frames instead of one after the other.
    s.SetCursor(start);
    s.Press(1, Px(1, 0));
    s.MoveAlong(1, {Px(1, 0), Px(1, 0.5f)}, 10);  // only the second finger moves
    TestDriver::RunScript();
    EXPECT_EQ(Deepest(), 0.f);
    EXPECT_TRUE(SlimeController::m_bDown);
    EXPECT_FALSE(SlimeDataManager::SlimeTouchWorking_CreateMode);

    // The same overlap again: ten frames of the first finger moving are laid over ten frames of
    // waiting. The second finger has not been released and stays at (1, 0.5).
    const long long next = s.cursor();
    s.MoveAlong(0, {Px(-1, 0), Px(-1, 0.3f)}, 10);  // now the first finger moves too
    s.SetCursor(next);
    s.Wait(10);
    TestDriver::RunScript();
    EXPECT_GT(DepthNear(-1, 0.3f), 0.05f);
    EXPECT_GT(DepthNear(1, 0.5f), 0.05f);  // the still second finger pushes where it rests
    EXPECT_TRUE(SlimeDataManager::SlimeTouchWorking_CreateMode);
    EXPECT_TRUE(SlimeDataManager::SlimeTouchWorking_QuestMode);
    // One remembered position for each finger on the screen.
    EXPECT_EQ(controller->m_prePos.size(), 2u);
}

TEST_F(SlimeControllerTest, PressOverAControlOnTheCreateScreenMovesTheSlimeOnlyInsideTheBowl) {
    Screen::width = 750, Screen::height = 1329;  // a screen of the circle's own scale: 1 unit = 1 pixel
    // Finds the edge of the bowl to the pixel, straight above its centre at (375, 600). A press
    // 286 pixels away is refused and one at 285 is accepted. The refused drag then runs 40 pixels
    // down, to 246 from the centre and well inside, so it is the place of the press that decides
    // and not where the finger goes later.
    for (float away : {286.f, 285.f}) {
        SCOPED_TRACE(away);
        Build({.blocker = true});
        controller->m_state = SlimeController::UI_STATE::CREATE;
        controller->m_localCenterY = 600.f;
        const Vector2 at{375.f, 600.f + away};
        TestDriver::Drag(at, at + Vector2(0, -40), 8);
        const bool moved = Deepest() > 0.f;
        EXPECT_EQ(moved, away < 286.f);
        // Build registers and loads the scene again in the next round, so the engine, the input
        // and the registry are all taken back to their starting state.
        Engine::Shutdown();
        InputSystem::Reset();
        InputSystem::Install();
        SceneManager::ClearRegistry();
    }
}

// Same full-screen control, but the state is not CREATE, so even the middle of the slime gives no
// exception.
TEST_F(SlimeControllerTest, PressOverAControlElsewhereNeverMovesTheSlime) {
    Build({.blocker = true});
    TestDriver::Drag(Px(0, 0), Px(0.5f, 0), 8);
    EXPECT_EQ(Deepest(), 0.f);
}

TEST_F(SlimeControllerTest, ReleaseStartsTheSettlingTimeEvenWhenThePressMissedTheSlime) {
    Build({.blocker = true});
    InputSystem::Script().Press(0, Px(0, 0));
    TestDriver::RunScript();
    EXPECT_FALSE(controller->m_bSlimeEnable);
    EXPECT_FALSE(SlimeController::m_bDown);
    EXPECT_EQ(SlimeController::m_fUpDelay, 0.f);
    InputSystem::Script().Release(0);
    TestDriver::RunScript();
    EXPECT_FLOAT_EQ(SlimeController::m_fUpDelay, 10.f - 0.02f);  // the full time, less this frame's step
}

TEST_F(SlimeControllerTest, SettlingCountsTheFixedStepOnceAFrame) {
    Build({.modes = [](SlimeController& c) { c.MySlimeMode = true; }});
    // This mode settles for 5 seconds, where the scene of the previous test had 10.
    EXPECT_EQ(controller->m_fReadyDelay, 5.f);
    TestDriver::Tap(Px(0, 0));
    // The release frame has run: count it and every later frame in which the gate is still open.
    int open = SlimeController::SpringGateOpen() ? 1 : 0;
    // The limit of 1000 ends the loop if the gate never closes, and the test then fails on the
    // count instead of hanging.
    while (SlimeController::SpringGateOpen() && open < 1000) {
        Engine::Frame();
        open += SlimeController::SpringGateOpen();
    }
    EXPECT_EQ(open, 250);  // 5 s at 0.02 s per frame, whatever the frame time
}

TEST_F(SlimeControllerTest, ModeTuningReachesTheGridBeforeItBuilds) {
    Build({.modes = [](SlimeController& c) { c.SlimePainterGameplay = true; }});
    EXPECT_EQ(grid->m_GridWidth, 55);
    EXPECT_FLOAT_EQ(grid->m_RestDistanceScalar, 0.95f);
    EXPECT_FLOAT_EQ(grid->m_VelocityDamping, 0.05f);
    EXPECT_FLOAT_EQ(grid->m_VectorGridPoints(5, 5).m_DefaultDamping(), 0.05f);
    // Rest distance of a built spring: grid scale 0.2 times the tuned 0.95 gives 0.19. Checking
    // points and springs, not just the grid's own fields, proves that the tuning came before the
    // build.
    EXPECT_NEAR(grid->m_VectorGridPoints(5, 5).m_GridSpring(0).m_RestDistance(), 0.2f * 0.95f, 1e-6f);
    EXPECT_EQ(controller->m_color, Color(1, 1, 1, 0));
}

TEST_F(SlimeControllerTest, ClassicHoldingStillFillsTheBarAndEachFullBarPaysAHundred) {
    Build({.modes = [](SlimeController& c) { c.ClassicSlimePlay = true; },
           .classic = true,
           .gridHeight = 95,
           .gridScale = 0.1f});
    Image* bar = controller->ProgressBarImage->GetComponent<Image>();
    EXPECT_EQ(static_cast<float>(bar->fillAmount), 0.f);
    InputSystem::Script().Press(0, Px(0, 0));
    TestDriver::RunScript();
    EXPECT_TRUE(SlimeDataManager::ClassicGamePlay);
    EXPECT_TRUE(grid->GetComponent<BoxCollider2D>()->enabled());
    Engine::RunFrames(10);
    // At 3 / 60 = 0.05 a frame, ten frames give about 0.5, which leaves room for the frame in
    // which the press arrives.
    EXPECT_GT(static_cast<float>(bar->fillAmount), 0.3f);  // filling with no movement at all
    EXPECT_EQ(Deepest(), 0.f);
    Engine::RunFrames(40);  // two full bars by now (each pays in the frame after it fills)
    InputSystem::Script().Release(0);
    TestDriver::RunScript();
    EXPECT_FALSE(SlimeDataManager::ClassicGamePlay);
    EXPECT_FALSE(grid->GetComponent<BoxCollider2D>()->enabled());
    // Read after the release, so the comparison at the end covers all the frames in which the
    // coins fly.
    const float left = bar->fillAmount;
    // Runs at least 20 frames, so that a moment with no coin in the air at the start does not end
    // the wait early, and gives up after 3000.
    for (int i = 0; i < 3000 && (wallet->CoinsInFlight() > 0 || i < 20); ++i) Engine::Frame();
    EXPECT_EQ(wallet->Coins(), 200);
    EXPECT_EQ(static_cast<float>(bar->fillAmount), left);  // no filling without a press
}

TEST_F(SlimeControllerTest, MovingFingerLoopsTheSquishAndVibratesInClassicPlay) {
    QuestChallengesData::SlimeVibration = true;
    Build({.modes = [](SlimeController& c) { c.ClassicSlimePlay = true; },
           .gridHeight = 95,
           .gridScale = 0.1f});
    // The pulse counter runs on across tests, so only the difference counts.
    const long long pulses = Vibration::PulseCount();
    TestDriver::Drag(Px(0, 0), Px(1, 1), 90);  // 1.5 s of movement
    EXPECT_GE(Vibration::PulseCount() - pulses, 1);
    EXPECT_LE(Vibration::PulseCount() - pulses, 2);
    // The release happens outside the drag loop, so the running sequence finishes its waits.
    Engine::RunFrames(60);
    EXPECT_FALSE(controller->onetime);
}

TEST_F(SlimeControllerTest, AsmrScreenWhitensUnderAStillFinger) {
    Build({});
    controller->m_state = SlimeController::UI_STATE::ASMR;
    // Held by value but still tied to the grid's data: the colour set through it reaches the
    // slime, and the last check reads back through it what the frames made of that point.
    VectorGridPoint p = grid->m_VectorGridPoints(11, 20);  // the grid's centre
    p.m_TargetColor(Color(0, 0, 0, 1));
    InputSystem::Script().Press(0, Px(p.m_Position().x, p.m_Position().y));
    InputSystem::Script().Wait(3);
    TestDriver::RunScript();
    EXPECT_GT(p.m_TargetColor().r, 0.9f);
    EXPECT_EQ(Deepest(), 0.f);
}

TEST_F(SlimeControllerTest, ShowUiShowsOneScreenAndDialogChangesNone) {
    Build({});
    GameObject* screens[5];
    const char* names[5] = {"Main", "Simulator", "Create", "ASMR", "Sound"};
    for (int i = 0; i < 5; ++i) screens[i] = GameObject::Create(names[i]);
    // The array order must match the UI_STATE values 0 to 4, because the loop below casts its
    // index to the enum and expects the screen of the same index to be active.
    controller->m_uiMain = screens[0], controller->m_uiSimulator = screens[1],
    controller->m_uiCreate = screens[2];
    controller->m_uiASMR = screens[3], controller->m_uiSound = screens[4];
    for (int s = 0; s < 5; ++s) {
        controller->showUI(static_cast<SlimeController::UI_STATE>(s));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(screens[i]->activeSelf(), i == s) << s << " " << i;
    }
    controller->showUI(SlimeController::UI_STATE::DIALOG);
    // The loop ended on index 4, so Sound is the screen that has to stay visible while the state
    // itself moves on to DIALOG.
    EXPECT_TRUE(screens[4]->activeSelf());
    EXPECT_EQ(controller->m_state, SlimeController::UI_STATE::DIALOG);
}

}  // namespace
