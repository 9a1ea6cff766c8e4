/*
 * Turns touches into pushes on the slime grid and runs what goes with them: sound, vibration, the
 * classic bar and the simulator screens. Awake finds and tunes the grid; after that each Update
 * handles press, release and drag in that order. A press decides whether the slime is touched at
 * all, a drag pushes the grid from each finger's last position to its new one, and a release
 * starts the settling time. The spring gate's two values are static, so all controllers share
 * them.
 */
#include "slime/SlimeController.h"

#include <cmath>

#include "menus/GameLinks.h"
#include "menus/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Browser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Vibration.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "quest/QuestChallengesData.h"
#include "slime/Global.h"
#include "slime/VectorGrid.h"
#include "state/ProgressBar.h"
#include "state/SlimeDataManager.h"

void SlimeController::Awake() {
    if (!m_VectorGrid)
        if (GameObject* o = GameObject::Find("VectorGrid")) m_VectorGrid = o->GetComponent<VectorGrid>();
    initGrid();
    // A grid that already built (a controller added later) rebuilds with the tuning.
    if (VectorGrid* g = m_VectorGrid.get(); g && !g->data().empty()) g->InitGrid();
}

// The switches are tested in turn and the last match wins: ClassicSlimePlay together with
// GuessSlimeGameplay ends at 0.55 and 0.1. With none set the grid keeps its own values and the
// settling time stays 10 instead of 5. A switch set after Awake changes no tuning until this runs
// again.
void SlimeController::initGrid() {
    m_color = Color(1, 1, 1, 0);
    m_fReadyDelay = 10.f;
    VectorGrid* g = m_VectorGrid.get();
    if (!g) Log::WarnOnce("SlimeController.grid", "SlimeController: no VectorGrid in the scene");
    auto tune = [&](float scalar, float damping) {
        if (g) g->m_RestDistanceScalar = scalar, g->m_VelocityDamping = damping;
        m_fReadyDelay = 5.f;
    };
    if (MySlimeMode || QuestSlimeMode) tune(0.55f, 0.1f);
    if (QuestMenuSlimePlay || ClassicSlimePlay) tune(0.1f, 0.1f);
    if (SlimePainterGameplay) tune(0.95f, 0.05f);
    if (GuessSlimeGameplay) tune(0.55f, 0.1f);
}

void SlimeController::Start() {
    if (classicMode && ProgressBarImage)
        if (Image* bar = ProgressBarImage->GetComponent<Image>()) bar->fillAmount = 0.f;
    if (!m_audio) m_audio = GetComponent<AudioSource>();
    onetime = false;
}

void SlimeController::Update() {
    TouchStep();
    // With a fixed step of 0.02, a settling time of 5 lasts about 250 frames at any frame rate.
    if (m_fUpDelay > 0) m_fUpDelay -= Time::fixedDeltaTime;  // counts frames, not seconds
}

// ---- the touch step ----

void SlimeController::TouchStep() {
    // Press comes before release so that a tap within a single frame ends with m_bDown false and
    // the settling time running; the other way round the springs would stay on.
    if (Input::GetMouseButtonDown(0)) Press();
    if (Input::GetMouseButtonUp(0)) Release();
    if (Input::touchCount() > 0 && Input::GetMouseButton(0) && m_bSlimeEnable) Drag();
}

void SlimeController::Press() {
    if (classicMode) {
        SlimeDataManager::ClassicGamePlay = true;
        SetGridCollider(true);
    }
    const int finger = Input::touchCount() > 0 ? Input::GetTouch(0).fingerId : -1;
    // A press over the UI misses the slime, except in the CREATE state, where the bowl's circle
    // decides.
    if (!EventSystem::IsPointerOverGameObject(finger))
        m_bSlimeEnable = true;
    else if (m_state == UI_STATE::CREATE)
        m_bSlimeEnable = isInCircle();
    else
        m_bSlimeEnable = false;
    if (m_bSlimeEnable) {
        m_bDown = true;
        // With the old positions gone, the first drag step starts and ends at the same point;
        // otherwise it would pull the slime from where the last drag ended.
        m_prePos.clear();
    }
}

void SlimeController::Release() {
    if (AudioSource* a = m_audio.get(); a && a->isPlaying()) a->Pause();
    if (classicMode) {
        SlimeDataManager::ClassicGamePlay = false;
        SetGridCollider(false);
    }
    m_bSlimeEnable = false;
    m_bDown = false;
    m_fUpDelay = m_fReadyDelay;
}

// The first finger's phase decides for all of them: while it rests no finger pushes, but positions
// are still recorded, so the next push covers only the newest movement.
void SlimeController::Drag() {
    VectorGrid* grid = m_VectorGrid.get();
    const float force = -m_ImplosiveForce * 0.5f;
    const TouchPhase first = Input::GetTouch(0).phase;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Vector3 pos;
        if (!SlimePosition(Input::GetTouch(i).position, pos)) return;
        if (static_cast<int>(m_prePos.size()) <= i) m_prePos.push_back(pos);  // a new finger starts still
        if (m_state == UI_STATE::ASMR && grid) grid->AddGridColor(pos, force, 0.4f, Color::white());
        if (first == TouchPhase::Moved) {
            if (grid) grid->AddGridForce(pos, At(m_prePos, i), force, m_ForceRadius, m_color, true);
            SlimeDataManager::SlimeTouchWorking_GuessMode = SlimeDataManager::SlimeTouchWorking_CreateMode =
                SlimeDataManager::SlimeTouchWorking_QuestMode = true;
            if (QuestChallengesData::SlimeVibration &&
                (SlimePainterGameplay || SlimeMyImage || ClassicSlimePlay))
                StartVibration();
            if (AudioSource* a = m_audio.get()) {
                // EnableSlimeSound acts as a mute here: true pauses the squish, false lets it
                // start.
                if (!SlimeDataManager::EnableSlimeSound && !a->isPlaying()) a->Play();
                if (SlimeDataManager::EnableSlimeSound && a->isPlaying()) a->Pause();
            }
        } else if (first == TouchPhase::Began) {
            SlimeDataManager::SlimeTouchWorking_GuessMode = SlimeDataManager::SlimeTouchWorking_CreateMode =
                SlimeDataManager::SlimeTouchWorking_QuestMode = false;
        } else if (first == TouchPhase::Ended) {
            // A stopped vibration sequence never reaches its own reset, so onetime is cleared by
            // hand; left set, it would block every later pulse.
            StopAllCoroutines();
            onetime = false;
            if (AudioSource* a = m_audio.get(); a && a->isPlaying()) a->Pause();
        }
        At(m_prePos, i) = pos;
    }
}

// The point of the slime's plane under a screen position: along the camera's ray through it, as far
// from the camera as the grid is.
bool SlimeController::SlimePosition(Vector2 screen, Vector3& out) const {
    const Camera* cam = Camera::main();
    const VectorGrid* grid = m_VectorGrid.get();
    if (!cam || !grid) {
        Log::WarnOnce("SlimeController.camera",
                      "SlimeController: no main camera or grid to map touches onto");
        return false;
    }
    const float gridZ = grid->transform->position().z;
    // The depth difference is the right distance for a ray running along +z, as from an unturned
    // orthographic camera: camera z -10 and grid z 0 give 10.
    const Vector3 p = cam->ScreenPointToRay(screen).GetPoint(gridZ - cam->transform->position().z);
    out = {p.x, p.y, gridZ};
    return true;
}

bool SlimeController::isInCircle() const {
    // On a screen 1200 wide and 2658 high the factor is 0.5, so the centre's x is 300 and a
    // pointer at x 600 lies right on it. The max keeps a height of 0 from dividing by zero.
    const float s = 1329.f / static_cast<float>(std::max(Screen::height, 1));
    const Vector3 m = Input::mousePosition();
    const Vector2 centre(s * Screen::width * 0.5f, m_localCenterY);
    return Vector2::Distance(centre, Vector2(s * m.x, s * m.y)) < 286.f;
}

// ---- sound, vibration, progress, screens ----

void SlimeController::SetSound(int gameSound) {
    SoundController* sounds = SoundController::Instance();
    AudioSource* source = sounds ? sounds->GameSoundSource(gameSound) : nullptr;
    if (!source || !m_audio) {
        Log::WarnOnce("SlimeController.sound." + std::to_string(gameSound),
                      "SlimeController: no game sound " + std::to_string(gameSound) + " or no squish source");
        return;
    }
    m_audio->clip = source->clip;
}

void SlimeController::StartVibration() {
    if (onetime) return;
    onetime = true;
    StartCoroutine(VibrationSequence());
}

// The waits on both sides of the pulse space it out: with interval 0.5, steady dragging buzzes
// about once a second, first after half a second.
Coroutine SlimeController::VibrationSequence() {
    co_await WaitForSeconds(interval);
    Vibration::Vibrate();
    co_await WaitForSeconds(interval);
    onetime = false;
}

void SlimeController::ProgressBarLoading() {
    if (!SlimeDataManager::ClassicGamePlay) return;
    Image* bar = ProgressBarImage ? ProgressBarImage->GetComponent<Image>() : nullptr;
    if (!bar) return;
    // A full bar is noticed on the call after the one that filled it; it then pays and starts
    // again from empty.
    if (bar->fillAmount == 1.f) {
        if (ProgressBar* pay = ProgressBarImage->GetComponent<ProgressBar>()) pay->Coin();
        bar->fillAmount = 0.f;
    } else {
        bar->fillAmount = bar->fillAmount + Time::deltaTime * Speed_ProgressBar;
    }
}

void SlimeController::showUI(UI_STATE state) {
    m_state = state;
    // A dialog changes only the state, so the screen that was showing stays up behind it.
    if (state == UI_STATE::DIALOG) return;
    SetShown(m_uiMain, state == UI_STATE::MAIN);
    SetShown(m_uiSimulator, state == UI_STATE::SIMULATOR);
    SetShown(m_uiCreate, state == UI_STATE::CREATE);
    SetShown(m_uiASMR, state == UI_STATE::ASMR);
    SetShown(m_uiSound, state == UI_STATE::SOUND);
    if (state == UI_STATE::MAIN && Global::canRate() && m_uiRate && !m_bRateOffered) {
        m_bRateOffered = true;
        SetShown(m_uiRate, true);
    }
}

void SlimeController::onClickRateYes() {
    SetShown(m_uiRate, false);
    Browser::OpenURL(GameLinks::kStoreDetailsPage + DeviceInfo::ApplicationIdentifier());
}

// An unset reference is skipped, so a scene may leave out screens it does not have.
void SlimeController::SetShown(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}

void SlimeController::SetGridCollider(bool on) {
    if (VectorGrid* g = m_VectorGrid.get())
        if (auto* box = g->GetComponent<BoxCollider2D>()) box->SetEnabled(on);
}
