#pragma once
// A network whose answers are chosen beforehand, for tests and for `--ads test`: every load fills
// or fails after a chosen delay, a show can throw, and every answer comes from a thread of its own,
// as a real network's would. It records what it was asked, in order.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdClient.h"

// The answers a scripted network gives.
struct ScriptedAdAnswers {
    bool fills = true;         // a load ends loaded; otherwise it fails
    float answerSeconds = 0;   // real time before a start-up or a load answers
    bool throwOnShow = false;  // a show throws, as a broken network library might
    bool throwOnLoad = false;
    AdCompletion interstitialEnd = AdCompletion::Completed;
    AdCompletion rewardedEnd = AdCompletion::Completed;
};

class ScriptedAdNetwork : public AdClient {
  public:
    using Script = ScriptedAdAnswers;

    explicit ScriptedAdNetwork(Script script = {}) : script(script) {}
    ~ScriptedAdNetwork() override;

    Script script;

    void Initialize(const std::string& gameId, bool testMode, std::function<void()> done) override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial() override;
    void LoadRewarded(const std::string& unitId) override;
    bool IsRewardedLoaded() const override { return rewardedLoaded_; }
    void ShowRewarded() override;

    void RequestBanner(const std::string& unitId, AdBannerSize size, AdBannerPosition position,
                       AdBannerSlot slot = AdBannerSlot::Big) override;
    void HideBanner(AdBannerSlot slot = AdBannerSlot::Big) override;
    void DestroyBanner(AdBannerSlot slot = AdBannerSlot::Big) override;
    bool HasBanner(AdBannerSlot slot = AdBannerSlot::Big) const override;

    // Waits until every answer under way has been sent (tests; the answers still reach the game
    // through the main-thread queue at the next frame).
    void Settle();
    // What was asked, one line each: "init <id>", "load interstitial <unit>", "show rewarded"...
    std::vector<std::string> Asked() const;
    int CountAsked(const std::string& prefix) const;
    // The threads the answers were sent from.
    std::vector<std::thread::id> AnswerThreads() const;

  private:
    void Record(const std::string& line);
    // Sends `answer` from a new thread after the scripted delay.
    void Answer(std::function<void()> answer, float seconds);
    void Load(AdFormat format, const std::string& unitId);
    void Show(AdFormat format);

    std::atomic<bool> interstitialLoaded_{false};
    std::atomic<bool> rewardedLoaded_{false};
    std::vector<bool> banners_ = std::vector<bool>(3, false);

    mutable std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::string> asked_;
    std::vector<std::thread::id> answerThreads_;
    std::vector<std::thread> workers_;
};
