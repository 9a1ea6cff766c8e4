/*
 * Rebuilds the player's created slimes from the preference store and passes them to the hub.
 * Reading comes first and fills five parallel lists, where one index stands for one entry; the
 * hand-over then copies three of them across. Both halves do nothing while "MakeLevel" is absent.
 */
#include "making/myDatBase.h"

#include <algorithm>

#include "menus/ModeSelection.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "state/PrefKeys.h"

void myDatBase::Start() {
    ReadRecords();
    HandOver();
}

void myDatBase::ReadRecords() {
    if (!PlayerPrefs::HasKey(PrefKeys::MakeLevel)) return;
    // Wide arithmetic: a damaged "MakeLevel" at either end of int must neither overflow nor loop.
    const long long newest = PlayerPrefs::GetInt(PrefKeys::MakeLevel);
    // Record numbers start at 0 and both ends are read. With newest 2500 this gives 501, so 501 to
    // 2500 makes 2000 records; with newest 5 it gives 0 and six are read. A negative newest leaves
    // the loop empty.
    const long long oldest = std::max(0LL, newest - (kMaxRecords - 1));
    if (oldest > 0) Log::Warn("created slimes: listing only the newest ", kMaxRecords, " of ", newest + 1);
    for (long long n = oldest; n <= newest; ++n) ReadRecord(static_cast<int>(n));
    // All five lists are reversed together, or an index would no longer name the same entry in
    // each.
    std::reverse(CreatedSlimeIDs.begin(), CreatedSlimeIDs.end());
    std::reverse(CreatedallSlimeTextue.begin(), CreatedallSlimeTextue.end());
    std::reverse(CreatedDecorationIDs.begin(), CreatedDecorationIDs.end());
    std::reverse(CreatedDecorationTextues.begin(), CreatedDecorationTextues.end());
    std::reverse(CreatedDecoration_PrefabNameID.begin(), CreatedDecoration_PrefabNameID.end());
}

void myDatBase::ReadRecord(int n) {
    CurrentSlime = PlayerPrefs::GetString(PrefKeys::TextureID(n));
    CurrentDecoration = PlayerPrefs::GetString(PrefKeys::DecorationID(n));
    CurrentDecoration_PrefabName = PlayerPrefs::GetString(PrefKeys::DecorationPrefabName(n));
    std::shared_ptr<Texture> decoration = FirstNamed(allDexorationTexture, CurrentDecoration);
    const bool colourKnown = static_cast<bool>(FirstNamed(allSlimeTextue, CurrentSlime));
    // Both names are checked before anything is appended, so a rejected record cannot leave a
    // partial row.
    if (!colourKnown || !decoration) {
        Log::Warn("created slime ", n, " left out: colour '", CurrentSlime, "' or decoration '",
                  CurrentDecoration, "' is not in the catalogues");
        return;
    }
    // Runs on past the first match, unlike FirstNamed, because each texture of that name adds a
    // row.
    for (const auto& texture : allSlimeTextue) {
        if (!texture || texture->name != CurrentSlime) continue;
        CreatedSlimeIDs.push_back(CurrentSlime);
        CreatedallSlimeTextue.push_back(texture);
        CreatedDecorationIDs.push_back(CurrentDecoration);
        CreatedDecorationTextues.push_back(decoration);
        CreatedDecoration_PrefabNameID.push_back(CurrentDecoration_PrefabName);
    }
}

// Returns the first match in catalogue order, skipping empty slots, or null when nothing matches.
std::shared_ptr<Texture> myDatBase::FirstNamed(const std::vector<std::shared_ptr<Texture>>& catalogue,
                                               const std::string& name) {
    for (const auto& texture : catalogue)
        if (texture && texture->name == name) return texture;
    return nullptr;
}

void myDatBase::HandOver() {
    if (!PlayerPrefs::HasKey(PrefKeys::MakeLevel)) return;
    ModeSelection* hub = ModeSelection::instance.get();
    if (!hub) {
        Log::Warn("created slimes read without a hub to show them");
        return;
    }
    // Counts only the rows read here, not what the hub's lists held before; it is 0 when each
    // record was left out.
    const int count = static_cast<int>(CreatedallSlimeTextue.size());
    for (int i = 0; i < count; ++i) {
        hub->CreatedSlimeTextures.push_back(CreatedallSlimeTextue[static_cast<size_t>(i)]);
        hub->CreatedDecorationTextures.push_back(CreatedDecorationTextues[static_cast<size_t>(i)]);
        hub->CreatedDecoration_PrefabNameID.push_back(CreatedDecoration_PrefabNameID[static_cast<size_t>(i)]);
    }
    hub->GenerateCreatedSlimeItems(count, hub->CreatedSlimePrefab.get());
}
