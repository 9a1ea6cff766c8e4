#pragma once
// The card collection: one card for every slime the player has met. The thirty classic slimes are
// always in the album and are collected the first time each is played; a quest slime joins (and is
// collected) once its level is passed; each slime the player made joins, collected, when it is made.
// Collected classic cards and passed quest levels are kept under "CardMet<id>" = 1; the made
// slimes are read from their stored records, so nothing of the existing save changes meaning.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace CardCollection {

enum class Kind { Classic, Quest, Made };

struct Card {
    Kind kind;
    int number;              // classic level 1..30, quest level 1..20 or created-slime record from 0
    std::string id;          // "Classic7", "Quest3", "Made0"
    std::string texture;     // the slime's texture
    std::string decoration;  // its decoration's picture, empty for a plain slime
    bool collected = false;
    Color tint = Color::white();  // the colour the later quest slimes lay over their texture
};

std::string ClassicId(int level);
std::string QuestId(int level);
std::string MadeId(int record);

// Every card in album order: the classic slimes by level, the passed quest levels, then the made
// slimes oldest first.
std::vector<Card> Cards();
// How many of `cards` are collected.
int CollectedCount(const std::vector<Card>& cards);
// The counter the Cards page shows: "12 of 31".
std::string Counter(const std::vector<Card>& cards);

// Classic level `level` was played: its card is collected (written once).
void MeetClassic(int level);
// Quest level `level` was passed: its slime joins the album.
void PassQuest(int level);

}  // namespace CardCollection
