#pragma once
// The pouring tool of the making scene (the object "DragObj"). It does not move the tool (the
// follow behaviour beside it does); it watches the press, drag and release on the tool's circle
// collider and, while a finger moves on the slime, runs the active recipe step: it plays the
// slime's squash tween, fills the shared bar at the step's rate per second, tints the finger's
// paint for liquids and, at the step's mark, tells the making controller the step is done.
//
// The running step is whichever shared flag of SlimeDataManager is set; the tool keeps no step of
// its own. The ingredient steps share one bar with the marks 0.2, 0.45, 0.7 (compared with the fill
// widened to double) and 1.0 (compared in single precision). A liquid step locks the tool when it
// completes (drag component and collider off until the next ingredient arrives); the last step
// removes both for good.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIEvent.h"

class Image;

class GamePlayDrag : public Component {
  public:
    // The tool works only on an object of this name.
    static constexpr const char* kToolName = "DragObj";

    // The slime as shown; carries the squash tweens played and paused by id.
    Ref<GameObject> MySlime;
    // The making bar's fill (the first child of the controller's bar).
    Ref<Image> ProgressBarFront;
    // Pointer position of this drag frame, and of the last frame in which the tool worked.
    Vector3 currentPos;
    Vector3 previouspos;
    // Raised at the end of every press, drag frame and release, whatever else happened.
    UIEvent<> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    void Awake() override;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseEnter() override;
    void OnMouseOver() override;
    void OnMouseExit() override;

    // Two bursts of short pulses, 0.4 s apart.
    void StartVibration();

    // Switches the tool's drag component and collider on or off together.
    static void SetToolEnabled(GameObject& tool, bool on);

  private:
    struct Step;
    bool IsTool() const;
    void ServeSoundSwitches();
    void RunSteps();
    void RunLiquid(const Step& step);
    void RunStir();
    void RunColouring();
    void RunDecorating();
    void Fill(float rate);
    float FillAmount() const;
    void PlayTween(const char* id);
    void PauseRunningTweens();
    void Lock();
    void RemoveForGood();
};
