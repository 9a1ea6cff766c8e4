#pragma once
// The slime's touch controller: every frame it maps each finger onto the slime's plane and pushes
// and paints the grid along the finger's movement, opens and closes the spring gate, loops the
// squish sound while the slime is dragged, pulses the vibration, fills the classic progress bar,
// whitens the slime on the relaxation screen and switches the simulator screens. Its play-mode
// switches tell the grid which size to build; its start-up tuning runs in Awake, before any Start,
// so the grid (which builds in its Start) always builds with the tuned values.

#include <memory>
#include <vector>

#include "menus/GameSound.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class AudioClip;
class AudioSource;
class VectorGrid;

class SlimeController : public Component {
  public:
    enum class UI_STATE { MAIN = 0, SIMULATOR = 1, CREATE = 2, ASMR = 3, SOUND = 4, DIALOG = 5 };

    // A press that started on the slime is held: the springs act.
    static inline bool m_bDown = false;
    // Settling time left after release, seconds; the springs act while it is above 0.
    static inline float m_fUpDelay = 0.f;
    // The grid's springs act while touched and while settling.
    static bool SpringGateOpen() { return m_bDown || m_fUpDelay > 0; }

    // ---- scene-set fields ----
    Ref<GameObject> ProgressBarImage;  // classic play: an Image (fill 0..1) with a ProgressBar
    float Speed_ProgressBar = 0.f;     // fill per second while the slime is touched
    float m_ImplosiveForce = 2.f;      // the grid receives -m_ImplosiveForce * 0.5
    float m_ForceRadius = 0.5f;        // compared with squared distances by the grid
    Ref<VectorGrid> m_VectorGrid;      // found at start-up: the grid on "VectorGrid"
    Color m_color{1, 1, 1, 0};         // the touch colour every push paints
    bool m_bSound = false;
    float m_fReadyDelay = 10.f;   // settling time given to the gate at release
    bool m_bSlimeEnable = false;  // the current press started on the slime
    UI_STATE m_state = UI_STATE::MAIN;
    bool m_bRateOffered = false;  // the rating question comes at most once a visit
    Ref<GameObject> m_uiMain, m_uiSimulator, m_uiCreate, m_uiASMR, m_uiSound;
    Ref<GameObject> m_uiRate;
    Ref<AudioSource> m_audio;       // the squish source on this object, found at start
    std::vector<Vector3> m_prePos;  // last slime position of each finger, by touch index
    float m_localCenterY = 0.f;     // bowl centre height on the making screen (1329-pixel units)
    bool classicMode = false;       // classic progress bar and collider handling
    bool MySlimeMode = false;
    bool QuestSlimeMode = false;
    bool _SlimeMakingPlayMode = false;
    bool QuestMenuSlimePlay = false;
    bool ClassicSlimePlay = false;
    bool SlimePainterGameplay = false;
    bool GuessSlimeGameplay = false;
    bool SlimeMyImage = false;
    bool onetime = false;   // a vibration sequence is running
    float interval = 0.5f;  // seconds of each wait in the vibration sequence

    // ---- engine callbacks ----
    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- operations ----
    // Start-up tuning of the grid and the settling time for the scene's mode.
    void initGrid();
    void SetSlimeSound() { SetSound(GameSound::SquishSlime); }
    void SetWaterSound() { SetSound(GameSound::SquishWater); }
    void SetActivatorSound() { SetSound(GameSound::SquishActivator); }
    void SetLotionSound() { SetSound(GameSound::SquishLotion); }
    void SetStirSound() { SetSound(GameSound::SquishStir); }
    void SetColorSound() { SetSound(GameSound::SquishColor); }
    void SetDecorationSound() { SetSound(GameSound::SquishDecoration); }
    // Advances the classic progress bar (called by the grid while the pointer rests on it).
    void ProgressBarLoading();
    void showUI(UI_STATE state);
    void setState(UI_STATE state) { m_state = state; }
    void onClickSimulator() { showUI(UI_STATE::SIMULATOR); }
    void onClickCreator() { showUI(UI_STATE::CREATE); }
    void onClickASMR() { showUI(UI_STATE::ASMR); }
    void onClickSound() { showUI(UI_STATE::SOUND); }
    void onClickRateNo() { SetShown(m_uiRate, false); }
    // Hides the question and opens the game's page in the store.
    void onClickRateYes();
    void setAudio(const std::shared_ptr<AudioClip>&) {}
    void StartVibration();
    // The pointer lies within 286 units of the bowl centre, on a screen normalised to 1329 high.
    bool isInCircle() const;

  private:
    void TouchStep();
    void Press();
    void Release();
    void Drag();
    bool SlimePosition(Vector2 screen, Vector3& out) const;
    void SetSound(int gameSound);
    void SetGridCollider(bool on);
    static void SetShown(const Ref<GameObject>& o, bool on);
    Coroutine VibrationSequence();
};
