// The shop from the hub: its page, a treat the balance cannot pay for (the missing coins), one
// bought (the chime, the coins flying), then back to the first page.

#include "dev/Autopilot.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPurchase.h"
#include "state/PrefKeys.h"

namespace {

// The first unowned item whose price is above (dear) or within (!dear) the balance, or null.
const ShopCatalogue::Item* Unowned(bool dear) {
    const int balance = PlayerPrefs::GetInt(PrefKeys::Coins, 0);
    for (const ShopCatalogue::Item& item : ShopCatalogue::Items())
        if (!ShopPurchase::Owns(item.id) && (item.price > balance) == dear) return &item;
    return nullptr;
}

}  // namespace

Coroutine ShopRoad(Autopilot& pilot) {
    co_await pilot.TapThenShot("TabShop", 1.2f, "shop-page");
    if (const ShopCatalogue::Item* dear = Unowned(true)) {
        co_await pilot.TapThenShot(std::string("Shop") + dear->id, 0.5f, "shop-missing");
    }
    const ShopCatalogue::Item* cheap = Unowned(false);
    if (!cheap) {
        pilot.Fail("nothing in the shop is affordable after the other roads");
        co_return;
    }
    const std::string id = cheap->id;
    co_await pilot.TapThenShot("Shop" + id, 0.25f, "shop-buying");
    co_await WaitForSeconds(0.8f);
    co_await pilot.Shot("shop-bought");
    if (!ShopPurchase::Owns(id)) pilot.Fail("the shop did not sell " + id);
    co_await pilot.Tap("TabFun");
    co_await WaitForSeconds(1.f);
}
