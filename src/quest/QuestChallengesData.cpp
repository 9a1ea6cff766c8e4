#include "quest/QuestChallengesData.h"

#include "menus/VibrationBursts.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quest/QuestLevelCatalogue.h"
#include "shop/CardCollection.h"
#include "state/PrefKeys.h"

void QuestChallengesData::Awake() {
    if (!instance) {
        instance = this;
        if (PlayerPrefs::GetInt(isFirstTime, 0) == 0) {
            // The very first launch: seed the stored defaults together, so they reach the disk at once.
            PlayerPrefs::SetInt(isFirstTime, 1);
            CurrentQuestlevelNumber = 1;
            PlayerPrefs::SetInt(PrefKeys::SaveLevel, CurrentQuestlevelNumber);
            PlayerPrefs::SetString(PrefKeys::Music, PrefKeys::MusicOn);
            PlayerPrefs::SetString(PrefKeys::Vibration, PrefKeys::VibrationOn);
            SlimeVibration = false;
            SetQuestLevelStatus();
        }
        PlayerPrefs::Save();
        DontDestroyOnLoad(gameObject);
    } else {
        // The first holder keeps its catalogue; scene-placed copies are harmless.
        Destroy(gameObject);
    }
    SetQuestLevelStatus();
}

void QuestChallengesData::SetQuestLevelStatus() {
    CurrentQuestlevelNumber = PlayerPrefs::GetInt(PrefKeys::SaveLevel, 0);
}

bool QuestChallengesData::AdvanceSaveLevel() {
    const int n = CurrentQuestlevelNumber;
    CardCollection::PassQuest(n);  // in the same store write as the progress
    if (n < kLevelCount) {
        CurrentQuestlevelNumber = n + 1;
        PlayerPrefs::SetInt(PrefKeys::SaveLevel, CurrentQuestlevelNumber);
        return true;
    }
    // After the last level the stored value stays where it is and the map offers it again.
    PlayerPrefs::SetInt(PrefKeys::SaveLevel, n);
    return false;
}

QuestChallengesData::QuestModeLevels QuestChallengesData::SelectCurrentLevel() {
    CurrentQuestModeLevels = static_cast<QuestModeLevels>(CurrentQuestlevelNumber);
    return CurrentQuestModeLevels;
}

const QuestChallengesData::QuestLevel* QuestChallengesData::Record(int level) {
    if (level < 1 || level > kLevelCount || !instance) return nullptr;
    const auto& data = instance->QuestLevelData;
    return static_cast<size_t>(level) <= data.size() ? &data[static_cast<size_t>(level) - 1] : nullptr;
}

std::string QuestChallengesData::DecorationEffect(int level) {
    if (level < 1 || level > kLevelCount) return "";
    return QuestLevelCatalogue::Entries()[static_cast<size_t>(level) - 1].decoration;
}

void QuestChallengesData::StartVibration() {
    StartCoroutine(VibrationBursts());
}

void QuestChallengesData::ResetStatics() {
    instance = nullptr;
    CurrentQuestlevelNumber = 1;
    CurrentQuestModeLevels = static_cast<QuestModeLevels>(0);
    SlimeVibration = false;
}
