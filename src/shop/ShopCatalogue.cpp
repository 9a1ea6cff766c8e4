#include "shop/ShopCatalogue.h"

#include <array>

namespace ShopCatalogue {

namespace {

// The slime textures are classic levels' patterns, so the making scene can colour a slime with them
// the way it does with its plain colours.
constexpr std::array<Item, 12> kItems = {{
    {"Heart", "Heart", Kind::Topping, 30, "Heart"},
    {"Star", "Star", Kind::Topping, 30, "Star"},
    {"Cloud", "Cloud", Kind::Topping, 40, "Cloud"},
    {"Spider", "Spider", Kind::Topping, 50, "Spider"},
    {"Eye", "Eye", Kind::Topping, 60, "Eye"},
    {"MermaidTail", "Mermaid", Kind::Topping, 80, "MermaidTail"},
    {"Classic3", "Candy", Kind::Texture, 60, "Classic3"},
    {"Classic8", "Swirl", Kind::Texture, 70, "Classic8"},
    {"Classic12", "Galaxy", Kind::Texture, 80, "Classic12"},
    {"Classic17", "Sunset", Kind::Texture, 90, "Classic17"},
    {"Classic22", "Ocean", Kind::Texture, 100, "Classic22"},
    {"Classic27", "Rainbow", Kind::Texture, 120, "Classic27"},
}};

}  // namespace

std::span<const Item> Items() {
    return kItems;
}

const Item* Find(const std::string& id) {
    for (const Item& item : kItems)
        if (id == item.id) return &item;
    return nullptr;
}

}  // namespace ShopCatalogue
