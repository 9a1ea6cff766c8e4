#pragma once
// The game's own small interface to an ad network. No network's code lives in the game: each
// network is reached through an AdClient, and the built-in offline test network stands in for them
// in headless runs and tests. All calls come from the main thread.

#include <map>
#include <string>

enum class AdBannerSize { Standard320x50, Smart, MediumRectangle300x250 };
enum class AdBannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class AdClient {
  public:
    virtual ~AdClient() = default;

    // Starts loading a full-screen interstitial for `unitId` (a second call loads it again).
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    // Shows the loaded interstitial; nothing happens when none is loaded.
    virtual void ShowInterstitial() = 0;

    // Creates a banner view of `size` at `position` and loads it (replacing any banner view).
    virtual void RequestBanner(const std::string& unitId, AdBannerSize size, AdBannerPosition position) = 0;
    virtual void HideBanner() = 0;
    // Removes the banner view; a later RequestBanner makes a new one.
    virtual void DestroyBanner() = 0;
    // A banner view exists (loaded or still loading).
    virtual bool HasBanner() const = 0;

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
};
