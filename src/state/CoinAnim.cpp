#include "state/CoinAnim.h"

#include <algorithm>
#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace {

int Saturated(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Moves the stored balance by `delta`; the end-of-frame flush makes it durable.
void StoreDelta(long long delta) {
    PlayerPrefs::SetInt(PrefKeys::Coins, Saturated(PlayerPrefs::GetInt(PrefKeys::Coins, 0) + delta));
}

}  // namespace

void CoinAnim::SetCoins(int value) {
    ShowCoins(value);
    PlayerPrefs::SetInt(PrefKeys::Coins, Saturated(value + owed_));
}

void CoinAnim::ShowCoins(long long value) {
    _c = Saturated(value);
    if (Coins_Text) Coins_Text->text = std::to_string(_c);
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
    if (amount <= 0) return;
    TargetPosition = Target->transform->position();
    // The whole payment is the player's from here on, whatever happens to the flying coins.
    owed_ += amount;
    StoreDelta(amount);
    StartCoroutine(Pay(amount, CollectPosition));
}

Coroutine CoinAnim::Pay(int amount, Vector2 collectPosition) {
    co_await WaitForSeconds(Animation_Delay);
    while (amount > 0) {
        while (amount > 0 && Launch(collectPosition)) --amount;
        if (amount == 0) break;
        if (inFlight_ == 0) {
            // No coin object left to fly and none coming back: show the rest at once.
            owed_ -= amount;
            ShowCoins(static_cast<long long>(_c) + amount);
            break;
        }
        co_await NextFrame();  // the rest launch as coins of earlier payments land
    }
}

bool CoinAnim::Launch(Vector2 collectPosition) {
    while (!coins_Queue.empty() && !coins_Queue.front()) coins_Queue.pop_front();
    if (coins_Queue.empty()) return false;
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
    return true;
}

void CoinAnim::Land(const Ref<GameObject>& coin) {
    --inFlight_;
    coin->SetActive(false);
    coins_Queue.push_back(coin);
    PlayCoinSound();
    // Already stored when the payment was made: only the counter moves.
    --owed_;
    ShowCoins(static_cast<long long>(_c) + 1);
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
        ShowCoins(static_cast<long long>(_c) - 1);
        StoreDelta(-1);
    }
}
