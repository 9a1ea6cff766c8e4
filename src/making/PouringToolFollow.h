#pragma once
// Makes the pouring tool follow the finger that grabbed it (keeping the grab offset, so it never
// jumps) and glide back to its place when the finger lifts. It also hands the release to a locked
// GamePlayDrag, whose release handler re-opens the drag gate after a step completed mid-press.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PouringToolFollow : public Component {
  public:
    // Seconds the glide back home takes.
    float returnTime = 0.35f;
    // Degrees the tool tips over while held, as a bottle being poured.
    float pourTilt = 28.f;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    bool held() const { return held_; }
    Vector3 home() const { return home_; }

  private:
    Vector3 PointerInWorld() const;

    Vector3 home_;
    Vector3 grabOffset_;
    bool held_ = false;
};
