#pragma once
// The slime's touch controller: turns fingers into pushes and paint on the grid, opens and closes
// the spring gate, and carries the play-mode switches that tell the grid how big to build.

#include "platform/core/Component.h"

class SlimeController : public Component {
public:
    // A press that started on the slime is held: the springs act.
    static inline bool m_bDown = false;
    // Settling time left after release, seconds; the springs act while it is above 0.
    static inline float m_fUpDelay = 0.f;
    // The grid's springs act while touched and while settling.
    static bool SpringGateOpen() { return m_bDown || m_fUpDelay > 0; }

    // Play mode of the scene (set by the scene builder).
    bool MySlimeMode = false;
    bool QuestSlimeMode = false;
    bool _SlimeMakingPlayMode = false;
    bool QuestMenuSlimePlay = false;
    bool ClassicSlimePlay = false;
    bool SlimePainterGameplay = false;
    bool GuessSlimeGameplay = false;
    bool SlimeMyImage = false;

    // Advances the classic progress bar (called by the grid while the pointer rests on it).
    void ProgressBarLoading();
};
