#include "state/CoinWalletPrefab.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/CoinAnim.h"

namespace {

// Layout of the counter in reference pixels; the bar's art has its coin 56 px in from the left.
constexpr Vector2 kBarSize{384.f, 112.f};
constexpr Vector2 kBarMargin{-24.f, -28.f};
constexpr float kCoinIconX = 60.f;
constexpr float kCoinSize = 64.f;

RectTransform* Place(GameObject* o, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = anchor;
    r->pivot = pivot;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
}

}  // namespace

GameObject* FlyingCoinPrefab(Transform* parent) {
    GameObject* coin = GameObject::Create("Coin", parent);
    Place(coin, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kCoinSize, kCoinSize});
    auto* image = coin->AddComponent<Image>();
    image->sprite = Resources::LoadSprite("Coin");
    image->raycastTarget = false;
    return coin;
}

GameObject* CoinWalletPrefab(Transform* parent) {
    Engine::BuildScope scope;  // Awake once every field is in place
    GameObject* root = GameObject::Create("CoinAnim", parent);
    Place(root, {1.f, 1.f}, {1.f, 1.f}, kBarMargin, kBarSize);
    auto* bar = root->AddComponent<Image>();
    bar->sprite = Resources::LoadSprite("CoinBar");
    bar->raycastTarget = false;

    GameObject* label = GameObject::Create("CoinsText", root->transform);
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->Stretch();
    labelRect->SetOffsets({kCoinIconX + kCoinSize * 0.6f, 0.f}, {-28.f, 0.f});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 52.f;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color{0.29f, 0.17f, 0.31f, 1.f};  // the art's plum outline
    text->wrap = false;

    GameObject* target = GameObject::Create("Target", root->transform);
    Place(target, {0.f, 0.5f}, {0.5f, 0.5f}, {kCoinIconX, 0.f}, {kCoinSize, kCoinSize});

    root->AddComponent<AudioSource>();
    auto* wallet = root->AddComponent<CoinAnim>();
    wallet->Coins_Text = text;
    wallet->CoinsPrefeb = FlyingCoinPrefab;
    wallet->Target = target;
    wallet->CoinSound = Resources::LoadAudioClip("Coin");
    // Room for three payments in the air at once (a fast classic bar can fill again before the
    // coins of the last fill have landed), so in play every payment credits in full.
    wallet->max_coins = 3 * CoinAnim::kMinPoolCoins;
    wallet->Animation_Delay = 0.3f;
    wallet->Min_AnimDuration = 0.6f;
    wallet->Max_AnimDuration = 1.2f;
    wallet->CoinSize = 1.f;
    wallet->Spread = 60;
    wallet->EaseType = EaseType::easeInOutQuad;
    return root;
}
