/*
 * Checks and carries out a purchase against the stored preferences. Buy tests that the item
 * exists, that it is not owned and that the balance covers it, and returns before any write when
 * one of these fails. Past them it lowers the live wallet and the stored balance and sets the flag
 * Owns reads.
 */
#include "shop/ShopPurchase.h"

#include <algorithm>

#include "platform/prefs/PlayerPrefs.h"
#include "shop/ShopCatalogue.h"
#include "state/CoinAnim.h"
#include "state/PrefKeys.h"

namespace ShopPurchase {

bool Owns(const std::string& id) {
    return PlayerPrefs::GetInt(PrefKeys::ShopOwned(id), 0) == 1;
}

Result Buy(const std::string& id) {
    const ShopCatalogue::Item* item = ShopCatalogue::Find(id);
    if (!item) return {Outcome::UnknownItem};
    if (Owns(id)) return {Outcome::AlreadyOwned};
    const int balance = PlayerPrefs::GetInt(PrefKeys::Coins, 0);
    // A negative balance counts as zero: at -5 coins a price of 30 reports 30 missing, not 35.
    if (balance < item->price) return {Outcome::NotEnoughCoins, item->price - std::max(balance, 0)};
    // The wallet stores its shown balance plus the coins it still owes, the same sum as below.
    if (CoinAnim* wallet = CoinAnim::Instance.get()) wallet->SetCoins(wallet->Coins() - item->price);
    PlayerPrefs::SetInt(PrefKeys::Coins, balance - item->price);
    PlayerPrefs::SetInt(PrefKeys::ShopOwned(id), 1);
    PlayerPrefs::Save();
    return {Outcome::Bought};
}

std::string MissingText(int missing) {
    return std::to_string(missing) + (missing == 1 ? " coin missing" : " coins missing");
}

}  // namespace ShopPurchase
