/*
 * Claims the shared instance and raises both scroll flags on a first run; a later manager returns
 * before either step.
 */
#include "state/GameManager.h"

#include "platform/prefs/PlayerPrefs.h"

void GameManager::Awake() {
    if (instance) return;
    instance = this;
    if (PlayerPrefs::GetInt(isFirstTime, 0) == 0) {
        QuestLevel_ScrollContentOnce = true;
        ClassicLevel_ScrollContentOnce = true;
    }
    PlayerPrefs::Save();
}

// Clearing instance lets the next Awake run in full.
void GameManager::ResetStatics() {
    instance = nullptr;
    CurrentSavedQuestlevel = 0;
    CurrentClassiclevel = 0;
    QuestLevel_ScrollContentOnce = false;
    ClassicLevel_ScrollContentOnce = false;
}
