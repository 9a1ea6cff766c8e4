#pragma once
// Shop items offered outside the shop (the making scene's rows, the painter's palette): a card that
// wears the item's lock and price until the item is bought. A tap on a locked card buys it when the
// balance pays for it (the chime, the lock springs open, and the next tap uses it); otherwise a
// notice says how many coins are missing. A card already bought does what it does at once.

#include <functional>

#include "platform/core/GameObject.h"
#include "shop/ShopCatalogue.h"

class Button;

namespace ShopLock {

// Gives `card` the item's action `use`, guarded by the lock and price while the item is not owned.
void Guard(Button* card, const ShopCatalogue::Item& item, std::function<void()> use);
// A short notice over the scene that fades by itself ("12 coins missing"), named "ShopNotice".
void Notice(const GameObject* anyInScene, const std::string& message);

}  // namespace ShopLock
