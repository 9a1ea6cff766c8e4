// The shop over any store: the catalogue looked up by any name, and purchases against any stored
// balance and ownership marks. A purchase either pays the item's price and marks it owned in the
// same write, or changes nothing; the balance never goes below zero by buying.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPurchase.h"
#include "state/PrefKeys.h"

namespace {
using ShopPurchase::Outcome;

std::string PickId(FuzzedDataProvider& input) {
    auto items = ShopCatalogue::Items();
    if (input.ConsumeBool()) return input.ConsumeRandomLengthString(24);
    return items[input.ConsumeIntegralInRange<size_t>(0, items.size() - 1)].id;
}

void StoreShopState(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) PlayerPrefs::SetInt(PrefKeys::Coins, input.ConsumeIntegral<int>());
    for (const auto& item : ShopCatalogue::Items())
        if (input.ConsumeBool())
            PlayerPrefs::SetInt(PrefKeys::ShopOwned(item.id), input.ConsumeIntegralInRange(-1, 2));
}

void CheckPurchase(const std::string& id) {
    const ShopCatalogue::Item* item = ShopCatalogue::Find(id);
    FuzzSupport::Expect(!item || id == item->id, "the catalogue finds the item by its own id");
    const int before = PlayerPrefs::GetInt(PrefKeys::Coins);
    const bool owned = ShopPurchase::Owns(id);
    const ShopPurchase::Result result = ShopPurchase::Buy(id);
    const int after = PlayerPrefs::GetInt(PrefKeys::Coins);
    if (result.outcome == Outcome::Bought) {
        FuzzSupport::Expect(item && !owned && after == before - item->price, "a purchase pays its price");
        FuzzSupport::Expect(after >= 0 && ShopPurchase::Owns(id),
                            "a purchase stays within the balance and owns");
        return;
    }
    FuzzSupport::Expect(after == before && ShopPurchase::Owns(id) == owned,
                        "a refused purchase changes nothing");
    FuzzSupport::Expect((result.outcome == Outcome::UnknownItem) == !item, "only unknown names are unknown");
    if (result.outcome == Outcome::NotEnoughCoins)
        FuzzSupport::Expect(result.missing > 0 && result.missing <= item->price,
                            "the coins missing are counted");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    FuzzedDataProvider input(data, size);
    FuzzSupport::OpenStoreFrom(input.ConsumeRandomLengthString(256));
    StoreShopState(input);
    while (input.remaining_bytes() > 0) CheckPurchase(PickId(input));
    PlayerPrefs::Close();
    return 0;
}
