#include "state/CoinAnim.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

void CoinAnim::SetCoins(int value) {
    _c = value;
    if (Coins_Text) Coins_Text->text = std::to_string(value);
    // Durable within the frame: the store flushes itself, so no landed coin is lost to a crash.
    PlayerPrefs::SetInt(PrefKeys::Coins, value);
}

void CoinAnim::Awake() {
    Instance = this;
    // The coin sound plays through the wallet's own audio source.
    audio_ = GetComponent<AudioSource>();
    if (!audio_) audio_ = gameObject->AddComponent<AudioSource>();
    SetCoins(PlayerPrefs::GetInt(PrefKeys::Coins, 0));
}

void CoinAnim::Start() {
    const int poolSize = std::max(max_coins, kMinPoolCoins);
    for (int i = 0; i < poolSize; ++i) {
        GameObject* coin = Instantiate(CoinsPrefeb, transform);
        coin->transform->localScale = Vector3{CoinSize, CoinSize, CoinSize};
        coin->SetActive(false);
        coins_Queue.push_back(coin);
    }
}

void CoinAnim::AddCoin(int amount, Vector2 CollectPosition) {
    TargetPosition = Target->transform->position();
    StartCoroutine(Pay(amount, CollectPosition));
}

Coroutine CoinAnim::Pay(int amount, Vector2 collectPosition) {
    co_await WaitForSeconds(Animation_Delay);
    for (int i = 0; i < amount; ++i) Launch(collectPosition);
}

void CoinAnim::Launch(Vector2 collectPosition) {
    // Coins beyond the idle ones are skipped: they are never launched and never credited.
    while (!coins_Queue.empty() && !coins_Queue.front()) coins_Queue.pop_front();
    if (coins_Queue.empty()) return;
    Ref<GameObject> coin = coins_Queue.front();
    coins_Queue.pop_front();
    coin->SetActive(true);
    const int r = Spread > 0 ? Random::Range(-Spread, Spread) : 0;
    coin->transform->localPosition = Vector3{collectPosition.x + static_cast<float>(r), collectPosition.y, 0};
    coin->transform->localScale = Vector3{CoinSize, CoinSize, CoinSize};
    const float d = Random::Range(Min_AnimDuration, Max_AnimDuration);
    ++inFlight_;
    Tween::MoveTo(coin.get(), {{"x", TargetPosition.x},
                               {"y", TargetPosition.y},
                               {"z", TargetPosition.z},
                               {"time", d},
                               {"easetype", EaseType},
                               {"islocal", false},
                               {"oncomplete", std::function<void()>([this, coin] { Land(coin); })}});
}

void CoinAnim::Land(const Ref<GameObject>& coin) {
    --inFlight_;
    coin->SetActive(false);
    coins_Queue.push_back(coin);
    PlayCoinSound();
    SetCoins(Coins() + 1);
}

void CoinAnim::PlayCoinSound() {
    ++coinSounds_;
    if (CoinSound) audio_->PlayOneShot(CoinSound);
}

void CoinAnim::SubtractCoin(int amount) {
    StartCoroutine(Remove(amount));
}

Coroutine CoinAnim::Remove(int amount) {
    for (int i = 0; i < amount; ++i) {
        co_await WaitForSeconds(0.001f);  // in practice one frame
        PlayCoinSound();
        SetCoins(Coins() - 1);
    }
}
