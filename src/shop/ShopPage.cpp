/*
 * Builds the shop's tile grid and runs a purchase when a tile is tapped. Fill makes one tile per
 * catalogue item and the message line; a tap goes to Tapped, which lets ShopPurchase::Buy decide
 * and store the outcome first and only then plays the sound, updates the tile and sets the
 * message. Tiles, their parts and the message line are found again by name, so the names given
 * while building must match those looked up later.
 */
#include "shop/ShopPage.h"

#include <string>

#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "platform/render/Resources.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneKit.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPurchase.h"
#include "state/CoinAnim.h"

using namespace SceneKit;

namespace ShopPage {

namespace {

constexpr float kTile = 132.f;
constexpr Vector2 kCounterCorner{250.f, 330.f};  // towards where the coin counter stands
constexpr int kFlyingCoins = 6;

// Where tile `i` of the four-by-three grid sits.
Vector2 TileSpot(int i) {
    // Counting from 0, tile 5 is column 1, row 1, at {-74, 44}; the catalogue's twelve items end
    // at {222, -94}.
    return {-222.f + 148.f * static_cast<float>(i % 4), 182.f - 138.f * static_cast<float>(i / 4)};
}

// Shows the tile as bought (a tick) or for sale (its price and a lock).
void ShowOwned(Transform* tile, bool owned) {
    // The tick takes the lock's corner and the name the price's place, so only one of the two sets
    // may show at a time.
    for (const char* part : {"Coin", "Price", "Lock"})
        if (Transform* child = tile->Find(part)) child->gameObject->SetActive(!owned);
    for (const char* part : {"Owned", "Name"})
        if (Transform* child = tile->Find(part)) child->gameObject->SetActive(owned);
}

// Where the scene's coin counter shows its coin, in the panel's own units; the panel's top-right
// corner where there is no counter.
Vector2 CounterSpot(Transform* panel) {
    CoinAnim* wallet = CoinAnim::Instance.get();
    if (!wallet) return kCounterCorner;
    // A counter without a "Coin" child is aimed at by its own position.
    Transform* coin = wallet->transform->Find("Coin");
    // World position to panel units, since the flying coins are made as children of the panel.
    const Vector3 at = panel->InverseTransformPoint((coin ? coin : wallet->transform)->position());
    return {at.x, at.y};
}

// A few coins leave the coin counter one after another and land on the tile: the player sees
// where the price went.
void FlyCoins(Transform* panel, Vector2 to) {
    const Vector2 from = CounterSpot(panel);
    for (int k = 0; k < kFlyingCoins; ++k) {
        Image* coin = Picture(panel, "FlyingCoin", "Coin", from, {44, 44});
        GameObject* object = coin->gameObject;
        // Starts are 0.07 s apart: the last coin, k = 5, leaves at 0.35 s and lands at 0.8 s. Each
        // coin removes itself on landing.
        AddTween(object, {.from = Vector3{from.x, from.y, 0},
                          .to = Vector3{to.x, to.y, 0},
                          .seconds = 0.45f,
                          .delay = 0.07f * static_cast<float>(k),
                          .ease = EaseType::easeInOutQuad,
                          .onComplete = [object] { Destroy(object); }});
    }
}

void Say(Transform* panel, const std::string& message) {
    if (Transform* line = panel->Find("ShopText")) line->gameObject->GetComponent<Text>()->text = message;
}

void Tapped(Transform* panel, const ShopCatalogue::Item& item) {
    Transform* tile = panel->Find(std::string("Shop") + item.id);
    const ShopPurchase::Result result = ShopPurchase::Buy(item.id);
    switch (result.outcome) {
        case ShopPurchase::Outcome::Bought:
            SoundController::Play(GameSound::Purchase);
            ShowOwned(tile, true);
            FlyCoins(panel, {tile->localPosition.x, tile->localPosition.y});
            GrowIn(tile->gameObject, "Bought", 0.8f, 0.4f);
            Say(panel, std::string(item.label) + (item.kind == ShopCatalogue::Kind::Topping
                                                      ? " is yours! Find it in making."
                                                      : " is yours! Make or paint with it."));
            break;
        case ShopPurchase::Outcome::NotEnoughCoins:
            SoundController::Play(GameSound::NotEnoughCoins);
            Say(panel, ShopPurchase::MissingText(result.missing));
            break;
        case ShopPurchase::Outcome::AlreadyOwned:
            SoundController::Play(GameSound::ItemTap);
            Say(panel, std::string(item.label) + " is already yours.");
            break;
        // Tiles are made from the same catalogue Buy searches, so a tap on one does not end here.
        case ShopPurchase::Outcome::UnknownItem:
            break;
    }
}

void ItemPicture(Transform* tile, const ShopCatalogue::Item& item) {
    if (item.kind == ShopCatalogue::Kind::Topping)
        Picture(tile, "Item", item.picture, {0, 14}, {84, 84});
    else
        TexturePicture(tile, "Item", Resources::LoadTexture(item.picture), {0, 14}, {84, 84});
}

void Tile(Transform* panel, int i, const ShopCatalogue::Item& item) {
    // The handler keeps a reference to the item, which stays valid because Items() spans a static
    // table.
    Button* tap = TapArea(panel, std::string("Shop") + item.id, TileSpot(i), {kTile, kTile},
                          [panel, &item] { Tapped(panel, item); });
    Transform* tile = tap->transform;
    Plate(tile, "Plate", "PanelSmall", {}, {kTile, kTile});
    ItemPicture(tile, item);
    Picture(tile, "Coin", "Coin", {-26, -44}, {32, 32});
    Label(tile, "Price", std::to_string(item.price), {16, -44}, {70, 36}, 26);
    Picture(tile, "Lock", "Lock", {46, 46}, {42, 42});
    Picture(tile, "Owned", "Check", {46, 46}, {42, 42});
    Label(tile, "Name", item.label, {0, -40}, {124, 44}, 24);
    // Must follow the parts above: ShowOwned finds them by name and skips missing ones, so a part
    // added later would show in both states.
    ShowOwned(tile, ShopPurchase::Owns(item.id));
}

}  // namespace

void Fill(Transform* panel) {
    int i = 0;
    for (const ShopCatalogue::Item& item : ShopCatalogue::Items()) Tile(panel, i++, item);
    // Tiles are named "Shop" plus the id, so an item with the id "Text" would share this line's
    // name and Say would find its tile first.
    Paragraph(panel, "ShopText", "Tap a treat to buy it with your coins", {0, -190}, {600, 50}, 28);
}

}  // namespace ShopPage
