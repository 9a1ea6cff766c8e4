#pragma once
// The big banner service: asks the outside ad network for one banner view of the chosen size and
// removes it again. A single persistent object; BigBannerCalling reaches it through `instance`.

#include <string>

#include "ads/AdClient.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdmobBigBanner : public Component {
  public:
    enum class BannerSize {
        NORMAL_BANNER_320X50 = 0,
        SMART_BANNER_320X100 = 1,
        MEDIUM_RECTANGLE_300X250 = 2
    };

    // The network's published test banner unit, used while TestAds is set.
    static constexpr const char* kTestBannerUnitId = "ca-app-pub-3940256099942544/6300978111";

    static inline Ref<AdmobBigBanner> instance;

    std::string Android_ID;
    std::string IOS_ID;
    bool TestAds = true;
    BannerSize SelectBannerType = BannerSize::MEDIUM_RECTANGLE_300X250;
    AdBannerPosition BannerPosition = AdBannerPosition::Bottom;
    // The unit id of the last request.
    std::string adUnitId;

    void Awake() override;
    void showBigBanner() { RequestBanner(); }
    void RequestBanner();
    void hideBigBanner();
    void destroyBigBanner();
};
