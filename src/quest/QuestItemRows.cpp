/*
 * Works out the two item rows of a quest level from the level number and the catalogue alone, with
 * no randomness, so a level offers the same items in the same order each time. PickWrong walks a
 * fixed pool and keeps up to three entries that pass the caller's test, then WithWinnerAt puts the
 * winning item among them. The colour test also rejects lookalikes, while the decoration test only
 * rejects repeats and the winner.
 */
#include "quest/QuestItemRows.h"

#include <algorithm>
#include <array>

#include "quest/QuestChallengesData.h"
#include "quest/QuestLevelCatalogue.h"

namespace {

// Colours that read apart at a glance, in an order where neighbours differ in hue.
constexpr std::array<int, 15> kColourPool = {6, 2, 18, 12, 3, 11, 17, 7, 13, 1, 14, 19, 4, 16, 10};
// Pairs too close to offer side by side.
bool TooClose(int a, int b) {
    // Matches in either order, so each pair is listed once and callers need not sort their
    // arguments.
    auto pair = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(13, 19) || pair(13, 16) || pair(16, 19) || pair(6, 18) || pair(12, 14) || pair(1, 3) ||
           pair(4, 10) || pair(7, 11) || pair(2, 17) || pair(5, 6) || pair(5, 14) || pair(3, 18) ||
           pair(1, 18) || pair(16, 17);
}

constexpr std::array<const char*, 18> kDecorationPool = {
    "Strawberry", "Turtle", "Unicorn",    "Bunny",  "Panda", "Spider",  "LadyBug",  "SnowMan",  "Cat",
    "Bee",        "Owl",    "CoffeeBean", "Cereal", "OmNom", "Penguin", "Duckling", "FriedEgg", "Carrot"};

// Walks the pool from a level-dependent start in a level-dependent stride and keeps what fits.
template <class T, size_t N, class Fits>
std::vector<T> PickWrong(const std::array<T, N>& pool, int level, Fits fits) {
    std::vector<T> picked;
    const size_t stride = level % 2 ? 7 : 4;  // both coprime with the pool sizes
    // The k limit ends the walk even if too little fits, so fewer than three may come back. Level
    // 3 starts at 9 in the colour pool and steps by 7 to 1, 8, 0 and 7: colours 1 and 6 are too
    // close to the winner 18, which leaves 2, 13 and 7.
    for (size_t k = 0, i = static_cast<size_t>(level) * 3; picked.size() < 3 && k < N * 2; ++k, i += stride) {
        const T& candidate = pool[i % N];
        if (fits(candidate, picked)) picked.push_back(candidate);
    }
    return picked;
}

template <class T>
std::vector<T> WithWinnerAt(std::vector<T> wrong, const T& winner, size_t place) {
    // The place is capped at the list's length, so a short list gets the winner at its end.
    wrong.insert(wrong.begin() + static_cast<long>(std::min(place, wrong.size())), winner);
    return wrong;
}

}  // namespace

namespace QuestItemRows {

QuestItemRow ForLevel(int level) {
    if (level < 1 || level > QuestChallengesData::kLevelCount) return {};
    const QuestLevelEntry& e = QuestLevelCatalogue::Entries()[static_cast<size_t>(level) - 1];
    const int winColour = e.colorIndex;
    const std::string winDecoration = e.decoration;
    std::vector<int> colours = PickWrong(kColourPool, level, [&](int c, const std::vector<int>& got) {
        if (c == winColour || TooClose(c, winColour)) return false;
        // Compared with the colours already kept as well as the winner, so no two colours in the
        // row are alike. The equality test matters because the walk may come round to an entry
        // again.
        return std::none_of(got.begin(), got.end(), [&](int g) { return g == c || TooClose(g, c); });
    });
    std::vector<const char*> decorations =
        PickWrong(kDecorationPool, level, [&](const char* d, const std::vector<const char*>& got) {
            // The winner is compared by its text, but find compares pointers, which works because
            // both sides come from the same pool.
            return winDecoration != d && std::find(got.begin(), got.end(), d) == got.end();
        });
    QuestItemRow row;
    // Level 3 gives place 2, so its colour row reads 2, 13, 18, 7.
    row.colors = WithWinnerAt(colours, winColour, static_cast<size_t>(level - 1) % kItemsPerRow);
    for (const char* d : decorations) row.decorations.emplace_back(d);
    // With + 1 instead of - 1 the winner sits two places away from the colour row's, so with full
    // rows the two never share a place. Level 3 gives place 0: Unicorn, Bee, FriedEgg, Spider.
    row.decorations =
        WithWinnerAt(row.decorations, winDecoration, static_cast<size_t>(level + 1) % kItemsPerRow);
    return row;
}

}  // namespace QuestItemRows
