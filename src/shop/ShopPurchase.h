#pragma once
// Buying a shop item. A purchase takes the price from the stored balance and marks the item owned
// in the same store write ("ShopOwned<id>" = 1 beside "Coins"), so a kill at any moment leaves the
// store with both or neither. The balance it reads is the stored one, which already holds coins
// still flying to a counter; a price above it is refused and changes nothing, as does an item
// already owned. When a coin wallet is live its shown balance drops by the price too.

#include <string>

namespace ShopPurchase {

enum class Outcome { Bought, NotEnoughCoins, AlreadyOwned, UnknownItem };

struct Result {
    Outcome outcome;
    int missing = 0;  // coins still needed, for NotEnoughCoins
};

// True once the item named `id` was bought.
bool Owns(const std::string& id);
// Buys the item named `id` and writes the store at once.
Result Buy(const std::string& id);
// The message a refused purchase shows ("12 coins missing", "1 coin missing").
std::string MissingText(int missing);

}  // namespace ShopPurchase
