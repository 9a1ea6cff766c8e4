#pragma once
// The game's own small interface to an ad network. No network's code lives in the game: each
// network is reached through an AdClient (the offline network that never fills, the scripted test
// network, the house network of our own cards). All calls come from the main thread; a network may
// answer through AdEvents on any thread, so whoever listens re-posts to the main thread
// (MainThreadQueue) before touching game state.

#include <functional>
#include <map>
#include <mutex>
#include <string>

enum class AdBannerSize { Standard320x50, Smart, MediumRectangle300x250 };
enum class AdBannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
// The banner views a network keeps side by side: the big banner and the two small ones.
enum class AdBannerSlot { Big = 0, First = 1, Second = 2 };

enum class AdFormat { Interstitial, Rewarded };
// How a shown full-screen ad ended: watched to the end, closed early, or broken while showing.
enum class AdCompletion { Completed, Skipped, Failed };

// What a network reports back. Every field may be empty; any of them may be called on any thread.
struct AdEvents {
    std::function<void(AdFormat)> loaded;
    std::function<void(AdFormat, const std::string& why)> loadFailed;
    std::function<void(AdFormat, const std::string& why)> showFailed;
    // The rewarded ad was watched to the end (sent before its closed event).
    std::function<void()> rewardEarned;
    // A shown ad went away, with how it ended.
    std::function<void(AdFormat, AdCompletion)> closed;
};

class AdClient {
  public:
    virtual ~AdClient() = default;

    // Starts the network for `gameId` (empty for networks that need none), in test mode or not;
    // `done` is called (on any thread) once it can load ads. Clients that need no start-up call it
    // at once.
    virtual void Initialize(const std::string& gameId, bool testMode, std::function<void()> done) {
        (void)gameId, (void)testMode;
        if (done) done();
    }
    // Where the network reports loads, failures, rewards and closes (replaces earlier listeners).
    void SetEvents(AdEvents events) {
        std::lock_guard<std::mutex> guard(eventsLock_);
        events_ = std::move(events);
    }
    // A copy, so a network thread can call it while the main thread replaces the listeners.
    AdEvents Events() const {
        std::lock_guard<std::mutex> guard(eventsLock_);
        return events_;
    }

    // Starts loading a full-screen interstitial for `unitId` (a second call loads it again).
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    // Shows the loaded interstitial; nothing happens when none is loaded.
    virtual void ShowInterstitial() = 0;

    // Rewarded videos: load for `unitId`, ask, show. Networks without rewarded ads never fill.
    virtual void LoadRewarded(const std::string& unitId) { (void)unitId; }
    virtual bool IsRewardedLoaded() const { return false; }
    virtual void ShowRewarded() {}

    // Creates the banner view in `slot` with `size` at `position` and loads it (replacing the
    // slot's earlier view).
    virtual void RequestBanner(const std::string& unitId, AdBannerSize size, AdBannerPosition position,
                               AdBannerSlot slot = AdBannerSlot::Big) = 0;
    virtual void HideBanner(AdBannerSlot slot = AdBannerSlot::Big) = 0;
    // Shows a hidden banner view again.
    virtual void ShowBanner(AdBannerSlot slot = AdBannerSlot::Big) { (void)slot; }
    // Removes the slot's banner view; a later RequestBanner makes a new one.
    virtual void DestroyBanner(AdBannerSlot slot = AdBannerSlot::Big) = 0;
    // The slot has a banner view (loaded or still loading).
    virtual bool HasBanner(AdBannerSlot slot = AdBannerSlot::Big) const = 0;

    // Network metadata such as the player's consent ("gdpr" / "consent" = "true"). Kept here so
    // every client, the offline one included, can hand it on and tests can read it.
    virtual void SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
        metaData_[category + "." + key] = value;
    }
    std::string MetaData(const std::string& category, const std::string& key) const {
        auto it = metaData_.find(category + "." + key);
        return it == metaData_.end() ? std::string() : it->second;
    }

  private:
    std::map<std::string, std::string> metaData_;
    mutable std::mutex eventsLock_;
    AdEvents events_;
};
