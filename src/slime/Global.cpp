/*
 * Loads, repairs and saves the simulator's preset list and counts visits for the rating question.
 * loadData ends with the stored list as read, the built-ins when that list is empty, or Mend's
 * merged list when the text is not intact; the last two are saved back at once. saveData writes
 * whatever m_slimeData holds, so it needs a load first.
 */
#include "slime/Global.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

void Global::ApplyConsistency(SlimeInfo& info, int t) {
    const auto i = static_cast<std::size_t>(std::clamp(t, 0, 2));
    info.m_fRestDistanceScalar = m_RestDistanceScalar[i];
    info.m_fVelocityDamping = m_VelocityDamping[i];
    info.m_fDelay = m_fDelays[i];
}

SlimeInfo Global::BuiltInPreset(int i) {
    SlimeInfo s;
    s.m_nTexture = i;
    // Only the table lookup is clamped; texture and thumb use i as given. Preset 4 has type 0, so
    // it gets rest scalar 0.95, damping 0.8 and delay 10.
    ApplyConsistency(s, m_consitencyType[static_cast<std::size_t>(std::clamp(i, 0, kPresetCount - 1))]);
    s.m_strMaterial = "food";
    s.m_strColor = "#FFFFFF00";
    s.m_nEffect = -1;
    s.m_strSound = "slime";
    s.m_strThumb = "food" + std::to_string(i);
    return s;
}

std::vector<SlimeInfo> Global::BuiltInPresets() {
    std::vector<SlimeInfo> all;
    for (int i = 0; i < kPresetCount; ++i) all.push_back(BuiltInPreset(i));
    return all;
}

void Global::loadData() {
    increaseRate();
    const std::string text = PlayerPrefs::GetString(PrefKeys::SlimeList, PrefKeys::SlimeListDefault);
    SlimeInfoList::Reading reading = SlimeInfoList::FromJson(text);
    if (!reading.intact()) return Mend(text, reading);
    m_slimeData = std::move(*reading.list);
    if (!m_slimeData->m_slimeList.empty()) return;
    m_slimeData->m_slimeList = BuiltInPresets();
    saveData();
}

void Global::Mend(const std::string& text, const SlimeInfoList::Reading& reading) {
    // Salvage works on the raw text and is needed only when the reading gave no list at all.
    const std::vector<SlimeInfo> readable =
        reading.list ? reading.list->m_slimeList : SlimeInfoList::Salvage(text);
    const std::vector<SlimeInfo> builtIns = BuiltInPresets();
    SlimeInfoList mended;
    // Entries equal to a built-in are dropped, as the whole built-in set is appended below; one
    // that differs in any compared field is kept as the player's own.
    for (const SlimeInfo& s : readable)
        if (std::find(builtIns.begin(), builtIns.end(), s) == builtIns.end()) mended.m_slimeList.push_back(s);
    const std::size_t own = mended.m_slimeList.size();
    mended.m_slimeList.insert(mended.m_slimeList.end(), builtIns.begin(), builtIns.end());
    Log::Warn("Global: the stored slime list did not read; kept it as '", kBrokenListKey, "', ", own,
              " own preset(s) recovered, built-in presets restored");
    // Set before saveData replaces the stored list, so its one Save call covers both keys.
    PlayerPrefs::SetString(kBrokenListKey, text);
    m_slimeData = std::move(mended);
    saveData();
}

void Global::saveData() {
    if (!m_slimeData) {
        Log::WarnOnce("Global.saveData", "Global: no slime list loaded to save");
        return;
    }
    PlayerPrefs::SetString(PrefKeys::SlimeList, m_slimeData->ToJson());
    PlayerPrefs::Save();
}

bool Global::canRate() {
    // True at counts 4, 9, 14 and so on.
    return PlayerPrefs::GetInt(PrefKeys::RateCount, 0) % 5 == 4;
}

void Global::increaseRate() {
    const int count = PlayerPrefs::GetInt(PrefKeys::RateCount, 0);
    // Holds at the largest int, since adding one there would be undefined overflow.
    PlayerPrefs::SetInt(PrefKeys::RateCount, count == std::numeric_limits<int>::max() ? count : count + 1);
    PlayerPrefs::Save();
}
