#pragma once
// What the shop sells: a table of records, each a thing the making scene can offer once it is
// bought. Toppings are decoration pieces (their picture's name is the item's id); slime textures
// are ready-made patterns the colour row offers beside the plain colours. Prices are set so that a
// few rounds of any mode pay for the first items and a few minutes more for the dearest.

#include <span>
#include <string>

namespace ShopCatalogue {

enum class Kind { Topping, Texture };

struct Item {
    const char* id;     // the store key's suffix and, for toppings, the picture's name
    const char* label;  // the name the shop shows
    Kind kind;
    int price;            // coins, above zero
    const char* picture;  // sprite (toppings) or texture (slime textures) the tile shows
};

// Every item in shop order: the toppings, then the slime textures.
std::span<const Item> Items();
// The item named `id`, or null.
const Item* Find(const std::string& id);

}  // namespace ShopCatalogue
