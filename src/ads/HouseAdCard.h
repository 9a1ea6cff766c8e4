#pragma once
// The house network's full-screen cards, built with the scene kit so they look like the rest of the
// game: an interstitial that promotes one of the game's modes, whose close button appears after two
// seconds, and a rewarded card that counts down to its reward and can be closed at any time
// (closing before the end skips the reward). A card sits over every scene canvas, survives a scene
// load while it is open, and is gone (no longer taking taps) the moment it is closed.

#include <string>

#include "ads/AdClient.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;
class Text;

class HouseAdCard : public Component {
  public:
    static constexpr float kCloseDelaySeconds = 2.f;
    static constexpr float kRewardSeconds = 5.f;
    // Above the ad break's overlay and every scene canvas.
    static constexpr int kSortingOrder = 1100;

    // One of the game's modes, as a card promotes it.
    struct Promotion {
        const char* sprite;
        const char* heading;
        const char* blurb;
    };
    static const Promotion& PromotionNumber(int n);
    static int PromotionCount();

    // Builds and shows a card; `events` hears how it ended.
    static HouseAdCard* Show(AdFormat format, int promotion, AdEvents events);
    // The open card, or null.
    static HouseAdCard* Open();

    AdFormat format = AdFormat::Interstitial;
    AdEvents events;
    Ref<GameObject> closeButton;
    Ref<GameObject> collectButton;
    Ref<Image> timeBar;
    Ref<Text> status;

    void Update() override;
    // The close button: a rewarded card closed before its end grants nothing.
    void Close();
    // The collect button of a finished rewarded card.
    void Collect();
    bool RewardEarned() const { return earned_; }

  private:
    void Finish(AdCompletion how);
    void EarnReward();

    float shownSeconds_ = 0.f;
    bool earned_ = false;
    bool finished_ = false;
};
