#pragma once
// The coin wallet of a scene that pays coins. It shows the live balance and pays out visibly: a
// payment launches coins from a point near the event to the coin counter, and each coin that lands
// adds exactly 1 to the balance, plays the coin sound and stores the new balance at once. So the
// balance counts up coin by coin, and coins still in flight when the scene ends are never credited.
//
// The coins come from a pool made once, when the wallet is first updated; a payment takes only
// idle coins, so overlapping payments share the pool. The pool holds at least 100 coins, the size
// of every payment in the game, so a payment on its own always credits in full.

#include <deque>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"

class AudioClip;
class AudioSource;
class Text;

class CoinAnim : public Component {
  public:
    static constexpr int kMinPoolCoins = 100;

    // The wallet that payments go to; the last wallet created wins.
    static inline Ref<CoinAnim> Instance;

    // Shows the balance as a decimal number.
    Ref<Text> Coins_Text;
    // Builds one flying coin.
    Prefab CoinsPrefeb;
    // Where coins fly to; its world position is read at each payment.
    Ref<GameObject> Target;
    std::shared_ptr<AudioClip> CoinSound;
    // Coin objects in the pool (raised to kMinPoolCoins).
    int max_coins = kMinPoolCoins;
    // The idle coins, front first.
    std::deque<Ref<GameObject>> coins_Queue;
    float Animation_Delay = 0.3f;
    float Min_AnimDuration = 0.6f;
    float Max_AnimDuration = 1.2f;
    float CoinSize = 1.f;
    // Horizontal scatter of the launch points, in the wallet's local units.
    int Spread = 60;
    ::EaseType EaseType = ::EaseType::easeInOutQuad;
    Vector3 TargetPosition;

    // The balance. Setting it shows it and stores it under "Coins".
    int Coins() const { return _c; }
    void SetCoins(int value);

    void Awake() override;
    void Start() override;

    // Pays `amount` coins launched from `CollectPosition` (wallet-local); returns at once.
    void AddCoin(int amount, Vector2 CollectPosition);
    void AddCoin(int amount, float x, float y) { AddCoin(amount, Vector2{x, y}); }
    // Removes `amount` coins, one a frame, each with the coin sound. There is no lower bound.
    void SubtractCoin(int amount);

    // Coins launched and not yet landed.
    int CoinsInFlight() const { return inFlight_; }
    // Coin sounds played by this wallet (one per landed or removed coin).
    int CoinSoundCount() const { return coinSounds_; }

  private:
    Coroutine Pay(int amount, Vector2 collectPosition);
    Coroutine Remove(int amount);
    void Launch(Vector2 collectPosition);
    void Land(const Ref<GameObject>& coin);
    void PlayCoinSound();

    int _c = 0;
    int inFlight_ = 0;
    int coinSounds_ = 0;
    Ref<AudioSource> audio_;
};
