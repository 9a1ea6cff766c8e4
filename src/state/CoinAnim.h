#pragma once
// The coin wallet of a scene that pays coins. It shows the live balance and pays out visibly: a
// payment launches coins from a point near the event to the coin counter, and each coin that lands
// adds exactly 1 to the shown balance and plays the coin sound, so the counter counts up coin by
// coin.
//
// A payment is a promise: its whole amount goes into the store the moment it is made, and the
// store's end-of-frame flush puts it on disk in one write. The flying coins only catch the shown
// balance up with the stored one, so leaving the scene or killing the game while coins are in the
// air loses none of them. The stored balance is always the shown one plus the coins still owed.
// Balances saturate at the ends of int instead of wrapping.
//
// The coins come from a pool made once, when the wallet is first updated. Overlapping payments
// share the pool: coins that find no idle coin object wait for one to land, so every payment
// counts up in full.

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

    // The shown balance. Setting it shows it and stores it, plus the coins still owed, under "Coins".
    int Coins() const { return _c; }
    void SetCoins(int value);

    void Awake() override;
    void Start() override;

    // Pays `amount` coins launched from `CollectPosition` (wallet-local): stored at once, shown as
    // they land. Returns at once.
    void AddCoin(int amount, Vector2 CollectPosition);
    void AddCoin(int amount, float x, float y) { AddCoin(amount, Vector2{x, y}); }
    // Removes `amount` coins, one a frame, each with the coin sound. There is no lower bound.
    void SubtractCoin(int amount);

    // Coins launched and not yet landed.
    int CoinsInFlight() const { return inFlight_; }
    // Coins paid and stored but not yet shown (waiting to launch or in flight).
    long long CoinsOwed() const { return owed_; }
    // Coin sounds played by this wallet (one per landed or removed coin).
    int CoinSoundCount() const { return coinSounds_; }

  private:
    Coroutine Pay(int amount, Vector2 collectPosition);
    Coroutine Remove(int amount);
    bool Launch(Vector2 collectPosition);
    void Land(const Ref<GameObject>& coin);
    void ShowCoins(long long value);
    void PlayCoinSound();

    int _c = 0;
    long long owed_ = 0;
    int inFlight_ = 0;
    int coinSounds_ = 0;
    Ref<AudioSource> audio_;
};
