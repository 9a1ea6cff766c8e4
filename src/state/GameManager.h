#pragma once
// The hub's and classic play's shared choices, kept in statics so they cross scene loads, and the
// one-time entry animation of the hub's level lists on the very first run of the game.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameManager : public Component {
  public:
    // The live manager; a later one while this one exists does nothing.
    static inline Ref<GameManager> instance;
    // The passed quest level that the hub picked for a replay in classic play.
    static inline int CurrentSavedQuestlevel = 0;
    // The classic level picked in the hub.
    static inline int CurrentClassiclevel = 0;
    // Set on the first run of the game: the hub plays its one-time list movement and clears them.
    static inline bool QuestLevel_ScrollContentOnce = false;
    static inline bool ClassicLevel_ScrollContentOnce = false;

    // Becomes the instance if none is alive; sees the first run only if it is created before the
    // quest data marks the game as launched.
    void Awake() override;

    // Every static back to its program-start value (a fresh run; tests).
    static void ResetStatics();

  private:
    static inline const char* isFirstTime = "Launched";
};
