// The shop from the hub: its page, a treat the balance cannot pay for (the missing coins), one
// bought (the chime, the coins flying); then the Gallery page with the pictures the other roads
// saved, and the Cards page flipping in with the slimes the other roads played, whose first
// collected card is played in classic mode.

#include "dev/Autopilot.h"
#include "modes/AlbumImages.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shop/CardCollection.h"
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

// The first collected card's object name, or empty when none is.
std::string FirstCollectedCard() {
    for (const CardCollection::Card& card : CardCollection::Cards())
        if (card.collected) return "Card" + card.id;
    return "";
}

Coroutine GalleryPage(Autopilot& pilot) {
    co_await pilot.Tap("TabArt");
    co_await WaitForSeconds(1.5f);  // the pager glides, the tiles load one per frame
    co_await pilot.Shot("album-gallery");
    GameObject* tiles = GameObject::Find("GalleryTiles");
    AlbumImages* album = tiles ? tiles->GetComponent<AlbumImages>() : nullptr;
    if (!album || album->files.empty())
        pilot.Fail("the gallery shows no picture after the painter and the photo roads saved some");
}

Coroutine CardsPage(Autopilot& pilot) {
    co_await pilot.Tap("TabCards");
    co_await WaitForSeconds(0.45f);  // the page is in view, its cards turning over
    co_await pilot.Shot("shop-cards-flipping");
    co_await WaitForSeconds(1.f);
    co_await pilot.Shot("shop-cards");
    const std::string card = FirstCollectedCard();
    if (card.empty()) {
        pilot.Fail("no card collected after the classic road");
        co_return;
    }
    co_await pilot.Tap("CardsPrevious");  // round to the last sheet: the quest and made slimes
    co_await WaitForSeconds(1.2f);
    co_await pilot.Shot("shop-cards-last-sheet");
    co_await pilot.Tap("CardsNext");
    co_await WaitForSeconds(1.2f);
    co_await pilot.TapInto(card, "ClassicMode");
    co_await pilot.Shot("shop-card-played");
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
    co_await GalleryPage(pilot);
    co_await CardsPage(pilot);
}
