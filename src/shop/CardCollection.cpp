/*
 * Assembles the card album from saved preferences and static level data, and records which slimes
 * have been met. Cards() runs the three Add functions in album order and reads the preferences
 * afresh on each call, so nothing here needs refreshing after a change. MeetClassic and PassQuest
 * write the marks that the next Cards() call picks up through Met().
 */
#include "shop/CardCollection.h"

#include <algorithm>

#include "making/myDatBase.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestLevelCatalogue.h"
#include "state/GameCatalogue.h"
#include "state/PrefKeys.h"

namespace CardCollection {

namespace {

// A missing key reads as 0, so a card counts as not met until its mark is written.
bool Met(const std::string& id) {
    return PlayerPrefs::GetInt(PrefKeys::CardMet(id), 0) == 1;
}

void MarkMet(const std::string& id) {
    if (!Met(id)) PlayerPrefs::SetInt(PrefKeys::CardMet(id), 1);
}

void AddClassic(std::vector<Card>& cards) {
    for (int level = 1; level <= GameCatalogue::kClassicLevelCount; ++level) {
        // Null means a plain slime. It is turned into an empty string below, because a std::string
        // must not be built from a null pointer.
        const char* decoration = GameCatalogue::ClassicDecorationOf(level);
        cards.push_back({Kind::Classic, level, ClassicId(level), GameCatalogue::ClassicTexture(level),
                         decoration ? decoration : "", Met(ClassicId(level))});
    }
}

// A level is passed once the stored progress is past it; the last level, which the progress never
// passes, counts from the mark its win leaves.
void AddQuest(std::vector<Card>& cards) {
    const int next = PlayerPrefs::GetInt(PrefKeys::SaveLevel, 0);
    for (int level = 1; level <= QuestChallengesData::kLevelCount; ++level) {
        // With a stored progress of 5, levels 1 to 4 join by progress alone, while level 5 and up
        // need their own mark. A progress of 0 or 1 passes no level by itself.
        if (level >= next && !Met(QuestId(level))) continue;
        // Levels count from 1 and entries from 0.
        const QuestLevelEntry& entry = QuestLevelCatalogue::Entries()[static_cast<size_t>(level - 1)];
        const Color tint = QuestChallengesData::IsTinted(level)
                               ? QuestLevelCatalogue::Record(level).Slime_Color
                               : Color::white();
        cards.push_back({Kind::Quest, level, QuestId(level), entry.texture, entry.decoration, true, tint});
    }
}

// The made slimes from their records, as far back as the hub lists them; a record left empty by a
// damaged save is skipped.
void AddMade(std::vector<Card>& cards) {
    // Records start at 0, so the key's presence, not its value, tells a player with no slimes from
    // one whose newest is record 0.
    if (!PlayerPrefs::HasKey(PrefKeys::MakeLevel)) return;
    // Held as long long so that neither the subtraction nor the loop's step past `newest` can
    // overflow, even if the stored number is the largest int. A negative number gives an empty
    // loop.
    const long long newest = PlayerPrefs::GetInt(PrefKeys::MakeLevel);
    const long long oldest = std::max(0LL, newest - (myDatBase::kMaxRecords - 1));
    for (long long n = oldest; n <= newest; ++n) {
        const int record = static_cast<int>(n);
        const std::string texture = PlayerPrefs::GetString(PrefKeys::TextureID(record));
        if (texture.empty()) continue;
        cards.push_back({Kind::Made, record, MadeId(record), texture,
                         PlayerPrefs::GetString(PrefKeys::DecorationPrefabName(record)), true});
    }
}

}  // namespace

// The classic and quest ids are also part of the saved mark's key, so changing their form would
// lose cards already collected.
std::string ClassicId(int level) {
    return "Classic" + std::to_string(level);
}

std::string QuestId(int level) {
    return "Quest" + std::to_string(level);
}

std::string MadeId(int record) {
    return "Made" + std::to_string(record);
}

std::vector<Card> Cards() {
    std::vector<Card> cards;
    AddClassic(cards);
    AddQuest(cards);
    AddMade(cards);
    return cards;
}

int CollectedCount(const std::vector<Card>& cards) {
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [](const Card& c) { return c.collected; }));
}

std::string Counter(const std::vector<Card>& cards) {
    // The total grows as quest and made cards join, since it counts the cards in the list, not all
    // that could exist.
    return std::to_string(CollectedCount(cards)) + " of " + std::to_string(cards.size());
}

// Levels outside the range are ignored, so no mark is written for a card the album cannot show.
void MeetClassic(int level) {
    if (level >= 1 && level <= GameCatalogue::kClassicLevelCount) MarkMet(ClassicId(level));
}

// The mark alone is enough for AddQuest, so a marked slime stays in the album whatever the stored
// progress says.
void PassQuest(int level) {
    if (level >= 1 && level <= QuestChallengesData::kLevelCount) MarkMet(QuestId(level));
}

}  // namespace CardCollection
