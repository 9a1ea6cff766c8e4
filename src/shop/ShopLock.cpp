#include "shop/ShopLock.h"

#include <memory>

#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "platform/ui/Canvas.h"
#include "scenekit/SceneKit.h"
#include "shop/ShopPurchase.h"

using namespace SceneKit;

namespace ShopLock {

namespace {

constexpr Color kVeil{1.f, 0.98f, 0.96f, 0.35f};
constexpr float kNoticeSeconds = 1.8f;
constexpr Vector2 kNoticeSpot{0, 330};  // over the slime, clear of the top bar and the item rows

// The lock's parts on a card of `size`: a pale veil over the picture, the lock in the corner and
// the price on a coin at the bottom. They sit in one group so that opening the lock is one switch.
GameObject* LockParts(Transform* card, Vector2 size, int price) {
    GameObject* lock = Group(card, "ShopLock", {}, size);
    Plate(lock->transform, "Veil", "PanelSmall", {}, size, kVeil);
    Picture(lock->transform, "Lock", "Lock", {size.x / 2 - 24, size.y / 2 - 24}, {44, 44});
    Image* tag = Plate(lock->transform, "PriceTag", "PillYellow", {0, -size.y / 2 + 22}, {size.x - 16, 40});
    Picture(tag->transform, "Coin", "Coin", {-size.x / 2 + 34, 0}, {30, 30});
    Label(tag->transform, "Price", std::to_string(price), {14, 1}, {size.x - 60, 36}, 26, Color::white());
    return lock;
}

void Opened(GameObject* lock, const ShopCatalogue::Item& item) {
    SoundController::Play(GameSound::Purchase);
    lock->SetActive(false);
    GrowIn(lock->transform->parent()->gameObject, "Bought", 0.8f, 0.4f);
    Notice(lock, std::string(item.label) + " is yours!");
}

}  // namespace

void Guard(Button* card, const ShopCatalogue::Item& item, std::function<void()> use) {
    const Vector2 size = card->gameObject->GetComponent<RectTransform>()->sizeDelta;
    Ref<GameObject> lock = LockParts(card->transform, size, item.price);
    lock->SetActive(!ShopPurchase::Owns(item.id));
    const ShopCatalogue::Item* shopItem = &item;
    card->onClick.AddListener([lock, shopItem, use = std::move(use)] {
        if (!lock || !lock->activeSelf()) {
            use();
            return;
        }
        const ShopPurchase::Result result = ShopPurchase::Buy(shopItem->id);
        if (result.outcome == ShopPurchase::Outcome::Bought ||
            result.outcome == ShopPurchase::Outcome::AlreadyOwned)
            Opened(lock.get(), *shopItem);
        else if (result.outcome == ShopPurchase::Outcome::NotEnoughCoins) {
            SoundController::Play(GameSound::NotEnoughCoins);
            Notice(lock.get(), ShopPurchase::MissingText(result.missing));
        }
    });
}

void Notice(const GameObject* anyInScene, const std::string& message) {
    Canvas* canvas = Canvas::RootOf(anyInScene);
    if (!canvas) return;
    if (GameObject* old = GameObject::Find("ShopNotice")) Destroy(old);
    // The outer group shrinks away after a while; the pill inside pops in at once.
    GameObject* notice = Group(canvas->transform, "ShopNotice", kNoticeSpot, {520, 96});
    AddTween(notice, {.kind = TweenAnimationKind::Scale,
                      .from = Vector3{1, 1, 1},
                      .to = Vector3{0.2f, 0.2f, 1},
                      .seconds = 0.25f,
                      .delay = kNoticeSeconds,
                      .ease = EaseType::easeInBack,
                      .onComplete = [notice] { Destroy(notice); }});
    Image* pill = Plate(notice->transform, "Pill", "PillLavender", {}, {520, 96});
    pill->raycastTarget = false;
    Label(pill->transform, "Text", message, {0, 3}, {490, 86}, 38, Color::white());
    GrowIn(pill->gameObject, "In", 0.6f, 0.3f);
}

}  // namespace ShopLock
