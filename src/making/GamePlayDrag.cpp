/*
 * Turns finger movement over the making tool into recipe progress. A drag frame goes from
 * OnMouseDrag to RunSteps, which reads the shared SlimeDataManager flags and runs RunLiquid,
 * RunStir, RunColouring or RunDecorating; each adds to the same bar fill and, at its mark, calls
 * the making controller and drops its flag. The hover handlers decide through the same shared
 * state whether the bar may grow. The controller instance and ProgressBarFront must be set before
 * the first working drag.
 */
#include "making/GamePlayDrag.h"

#include "making/SlimeMakingGamePlay.h"
#include "menus/VibrationBursts.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/tween/TweenAnimations.h"
#include "platform/ui/Image.h"
#include "slime/SlimeController.h"
#include "state/SlimeDataManager.h"

using SDM = SlimeDataManager;

namespace {

// Shares of the bar per second. From an empty bar, clear glue needs 0.2 / 0.25 = 0.8 s of movement
// to reach its mark; water then covers 0.2 to 0.45 at 0.21 in about 1.2 s.
constexpr float kGlueRate = 0.25f, kWhiteGlueRate = 0.21f, kLiquidRate = 0.21f, kWorkRate = 0.35f;
// Because the marks are double, a fill of exactly 0.45f (0.44999999 when widened) is still below
// 0.45 and the step runs on, while 0.2f widens to just above 0.2 and passes.
constexpr double kGlueMark = 0.2, kWaterMark = 0.45, kActivatorMark = 0.7;
constexpr float kFullMark = 1.f;

SlimeMakingGamePlay& Making() {
    return *SlimeMakingGamePlay::instance;
}

SlimeController& TouchController() {
    GameObject* o = GameObject::Find("SlimeController");
    if (!o) throw NullReferenceError("no object \"SlimeController\" in the making scene");
    return o->GetComponentChecked<SlimeController>();
}

}  // namespace

// One liquid step of the recipe: its flag, tween, rate, tint, mark and completion.
struct GamePlayDrag::Step {
    bool& active;
    const char* tween;
    bool tweenFirst;  // glue plays its tween before the fill, the liquids after the tint
    float rate;
    void (SlimeMakingGamePlay::*tint)();
    double mark;
    void (SlimeMakingGamePlay::*complete)();
};

void GamePlayDrag::Awake() {
    if (Image* fill = ProgressBarFront.get()) fill->fillAmount = 0.f;
}

bool GamePlayDrag::IsTool() const {
    return gameObject->name == kToolName;
}

void GamePlayDrag::OnMouseDown() {
    if (IsTool() && SDM::SlimeTouchWorking_CreateMode) ServeSoundSwitches();
    ActionDownEvent.Invoke(this);
}

void GamePlayDrag::ServeSoundSwitches() {
    struct Switch {
        bool& request;
        void (SlimeController::*set)();
    };
    const Switch switches[] = {{SDM::WaterSound, &SlimeController::SetWaterSound},
                               {SDM::ActivatorSound, &SlimeController::SetActivatorSound},
                               {SDM::LotionSound, &SlimeController::SetLotionSound},
                               {SDM::StirSound, &SlimeController::SetStirSound}};
    for (const Switch& s : switches) {
        if (!s.request) continue;
        (TouchController().*s.set)();
        // Cleared after the call, so a request is served once; if TouchController throws, it stays
        // raised for the next press.
        s.request = false;
    }
}

void GamePlayDrag::OnMouseDrag() {
    const Vector3 pointer = Input::mousePosition();
    currentPos = {pointer.x, pointer.y, 0};
    // previouspos moves on only in frames that worked, so a finger held still adds nothing to the
    // bar. After Lock the shared touch flag is false and the rest of that drag does no work until
    // OnMouseUp sets it again.
    if (currentPos != previouspos && IsTool() && SDM::SlimeTouchWorking_CreateMode &&
        SDM::CreateSlimeDargTouchEnabled) {
        if (GameObject* hint = Making().ImagePointing.get()) hint->SetActive(false);
        RunSteps();
        previouspos = currentPos;
    }
    ActionMoveEvent.Invoke(this);
}

void GamePlayDrag::RunSteps() {
    using M = SlimeMakingGamePlay;
    const Step liquids[] = {
        {SDM::ClearGlueItem, "GlueFirstTimeScale", true, kGlueRate, nullptr, kGlueMark,
         &M::OnClearGlueCompletion},
        {SDM::WhiteGlueItem, "GlueFirstTimeScale", true, kWhiteGlueRate, nullptr, kGlueMark,
         &M::OnWhiteGlueCompletion},
        {SDM::WaterItem, "WaterScale", false, kLiquidRate, &M::AddWaterColor, kWaterMark,
         &M::OnWaterCompletion},
        {SDM::ActivatorItem, "ActivatorScale", false, kLiquidRate, &M::AddLightPurpleColor, kActivatorMark,
         &M::OnActivatorCompletion},
        {SDM::LotionItem, "ActivatorScale", false, kLiquidRate, &M::AddBabyPinkColor, kActivatorMark,
         &M::OnLotionCompletion},
    };
    // Flags are read as the loop reaches them: a completion that raises a flag further down the
    // table starts that step in this same frame.
    for (const Step& step : liquids)
        if (step.active) RunLiquid(step);
    if (SDM::StirItem) RunStir();
    // Needs the pointer over the tool: OnMouseEnter and OnMouseOver hold CreateColoringEnabled
    // down and OnMouseExit raises it. Decorating follows the same rule with its own flag.
    if (SDM::MySlimeModeColoring && !SDM::CreateColoringEnabled) RunColouring();
    if (SDM::DecoreButtonClicked && !SDM::CreateDecorationEnabled) RunDecorating();
}

// Plays, fills and tints on every working frame until the mark is reached. The flag goes down
// after the completion call, so raising the same flag inside that call has no effect.
void GamePlayDrag::RunLiquid(const Step& step) {
    if (step.tweenFirst) PlayTween(step.tween);
    Fill(step.rate);
    if (step.tint) (Making().*step.tint)();
    if (!step.tweenFirst) PlayTween(step.tween);
    if (static_cast<double>(FillAmount()) < step.mark) return;
    (Making().*step.complete)();
    step.active = false;
    Lock();
}

void GamePlayDrag::RunStir() {
    Fill(kLiquidRate);
    if (FillAmount() < kFullMark) return;
    SDM::StirItem = false;
    Making().OnStirCompletion();
}

// Starts from whatever the bar holds: from 0 it takes 1 / 0.35, about 2.9 s, but a fill still at 1
// completes on the first frame.
void GamePlayDrag::RunColouring() {
    Fill(kWorkRate);
    if (FillAmount() < kFullMark) return;
    SlimeMakingGamePlay& making = Making();
    making.HideProgressBar();
    making.AddDecorationToSlime();
    making.ChangeSlimeCircleTexture();
    SDM::MySlimeModeColoring = false;
}

void GamePlayDrag::RunDecorating() {
    Fill(kWorkRate);
    if (FillAmount() < kFullMark) return;
    SlimeMakingGamePlay& making = Making();
    // The new record number is taken when the end panel stores the slime, in the same write as the
    // record itself, so the store never names a record that is not there.
    making.SetFalseProgressBar();
    making.ShowEndPanel();
    SDM::DecoreButtonClicked = false;
    RemoveForGood();
}

// Does nothing once OnMouseExit has lowered ProgressBarEnable; a liquid's tween and tint go on
// regardless.
void GamePlayDrag::Fill(float rate) {
    if (!SDM::ProgressBarEnable) return;
    Image& fill = *ProgressBarFront;
    fill.fillAmount = fill.fillAmount + rate * Time::deltaTime;
}

float GamePlayDrag::FillAmount() const {
    return ProgressBarFront->fillAmount;
}

void GamePlayDrag::PlayTween(const char* id) {
    TweenAnimations::Play(MySlime.get(), id);
}

void GamePlayDrag::OnMouseUp() {
    Cursor::visible = true;
    if (!SDM::CreateSlimeDargTouchEnabled) {
        SDM::CreateSlimeDargTouchEnabled = true;
        if (GameObject* hint = Making().ImagePointing.get()) hint->SetActive(true);
    }
    if (IsTool()) PauseRunningTweens();
    ActionUpEvent.Invoke(this);
}

// Looks at the flags still up, so a step that completed during the drag is skipped and its tween
// is left alone.
void GamePlayDrag::PauseRunningTweens() {
    GameObject* slime = MySlime.get();
    if (SDM::ClearGlueItem || SDM::WhiteGlueItem) {
        TweenAnimations::Pause(slime, "GlueFirstTimeScale");
        TweenAnimations::Pause(slime, "GlueScale");
    }
    if (SDM::WaterItem) TweenAnimations::Pause(slime, "WaterScale");
    if (SDM::ActivatorItem || SDM::LotionItem) TweenAnimations::Pause(slime, "ActivatorScale");
    if (SDM::StirItem) TweenAnimations::Pause(slime, "StirScale");
}

void GamePlayDrag::OnMouseEnter() {
    SDM::CreateDecorationEnabled = SDM::CreateColoringEnabled = false;
    SDM::ProgressBarEnable = true;
    SDM::EnableSlimeSound = false;
}

void GamePlayDrag::OnMouseOver() {
    SDM::CreateDecorationEnabled = SDM::CreateColoringEnabled = false;
}

void GamePlayDrag::OnMouseExit() {
    SDM::CreateDecorationEnabled = SDM::CreateColoringEnabled = SDM::EnableSlimeSound = true;
    SDM::ProgressBarEnable = false;
}

void GamePlayDrag::Lock() {
    SDM::CreateSlimeDargTouchEnabled = false;
    SetToolEnabled(*gameObject, false);
}

void GamePlayDrag::SetToolEnabled(GameObject& tool, bool on) {
    if (auto* drag = tool.GetComponent<GamePlayDrag>()) drag->SetEnabled(on);
    if (auto* collider = tool.GetComponent<CircleCollider2D>()) collider->SetEnabled(on);
}

// Reached from inside OnMouseDrag, which still writes previouspos and raises ActionMoveEvent
// afterwards, so this relies on Destroy keeping the component alive until that call returns.
void GamePlayDrag::RemoveForGood() {
    if (auto* collider = GetComponent<CircleCollider2D>()) Destroy(collider);
    Destroy(this);
}

void GamePlayDrag::StartVibration() {
    StartCoroutine(VibrationBursts());
}
