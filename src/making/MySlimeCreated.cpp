/*
 * Turns the current picks into a numbered record in PlayerPrefs and an entry in this run's lists.
 * SetSlimeCreatedData first copies the picks into the Current fields, then takes the number from
 * NextRecordNumber, and writes and appends from those fields. The shared-state holder must exist
 * by then.
 */
#include "making/MySlimeCreated.h"

#include <limits>

#include "platform/core/FirstOneWins.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"

void MySlimeCreated::Awake() {
    KeepFirstInstance(instance, this);
}

// A stored 4 gives 5, and a stored -3 gives 0.
int MySlimeCreated::NextRecordNumber() {
    if (!PlayerPrefs::HasKey(PrefKeys::MakeLevel)) return 0;
    const int newest = PlayerPrefs::GetInt(PrefKeys::MakeLevel);
    // A damaged count never sends the next record below 0 or past the largest number.
    if (newest < 0) return 0;
    // At the largest int the number is reused, so the new slime overwrites the newest record
    // instead of overflowing.
    return newest == std::numeric_limits<int>::max() ? newest : newest + 1;
}

void MySlimeCreated::SetSlimeCreatedData() {
    const SlimeDataManager& picks = *SlimeDataManager::instance;
    CurrentCreatedSlime_ID = picks.SlimeColorClicked_ID;
    CurrentCreatedSlime_Texture = picks.SlimeColorClickedTexture;
    CurrentDecorationCreated_ID = picks.SlimeDecorationClicked_ID;
    CurrentDecorationCreated_Texture = picks.SlimeDecorationClicked_Texture;
    CurrentDecorationCreated_PrfabName = picks.SlimeDecorationPrfabName;

    // Taken before MakeLevel is written; asked afterwards it would already name the following
    // record.
    const int n = NextRecordNumber();
    PlayerPrefs::SetString(PrefKeys::TextureID(n), CurrentCreatedSlime_ID);
    PlayerPrefs::SetString(PrefKeys::DecorationID(n), CurrentDecorationCreated_ID);
    PlayerPrefs::SetString(PrefKeys::DecorationPrefabName(n), CurrentDecorationCreated_PrfabName);
    PlayerPrefs::SetInt(PrefKeys::MakeLevel, n);
    Log::Debug("created slime ", n, ": ", CurrentCreatedSlime_ID, " with ", CurrentDecorationCreated_ID);

    // The four lists grow together, so one index names the same slime in each.
    CreatedSlimeIDs.push_back(CurrentCreatedSlime_ID);
    CreatedSlimeTextures.push_back(CurrentCreatedSlime_Texture);
    CreatedDecorationIDs.push_back(CurrentDecorationCreated_ID);
    CreatedDecorationTextures.push_back(CurrentDecorationCreated_Texture);
}

GameObject* MySlimeCreatedPrefab(Transform* parent) {
    GameObject* o = GameObject::Create("MySlimeCreated", parent);
    o->AddComponent<MySlimeCreated>();
    return o;
}
