#pragma once
// The hub's Shop page: every catalogue item as a tile with its picture, and, until it is bought,
// its price and a lock. A tap buys the item: the chime plays, coins fly out of the coin counter to
// the tile and the tile opens. A tap the balance cannot pay for says how many coins are missing.

#include "platform/core/GameObject.h"

namespace ShopPage {

// Fills `panel` (the page's ribbon panel) with the tiles and the message line.
void Fill(Transform* panel);

}  // namespace ShopPage
