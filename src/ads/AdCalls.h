#pragma once
// The ad facade the game talks to: interstitials at the end of a break (the outside network
// first, the second network as the fallback) and rewarded videos whose reward is a short text token
// handed to whoever listens on OnRewardCompleted. A single persistent object.
//
// A reward is granted only for a completed view and at most once per request: RewardVideo opens
// a request, the first completed view (or the low-memory shortcut) grants it and closes it, and
// anything a network reports after that grants nothing.

#include <functional>
#include <string>

#include "ads/Multicast.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdCalls : public Component {
  public:
    // Devices with less memory than this never start or load ads.
    static constexpr int kMinMemoryMB = 1536;

    static inline Ref<AdCalls> instance;
    // Called with the reward token of a completed rewarded video.
    static inline Multicast<const std::string&> OnRewardCompleted;
    static inline int num = 0;
    // The device's memory in MB (the real one unless a test puts a stand-in here).
    static inline std::function<int()> deviceMemoryMB;

    // The token of the rewarded video in progress.
    std::string reward;
    // Set on creation: the device has memory enough for ads.
    bool sdkvalid = false;

    void Awake() override;
    // Loads the outside network's interstitial again (the break has started).
    void RequestAdmobInterstitial();
    // Shows an interstitial: the outside network's if loaded, else the second network's if loaded.
    void Admob_Nebu();
    // Shows a rewarded video for `reward`, granted at once on devices without ads.
    void RewardVideo(const std::string& reward);
    // Grants the open request's reward to the listeners (once).
    void RewardUser();
    // A rewarded video went away (watched, skipped or broken): whatever comes later grants nothing.
    void RewardVideoEnded();
    static bool IsValidSDK();
    // Back to program start (a fresh run in tests).
    static void ResetStatics();

  private:
    bool rewardOpen_ = false;
};
