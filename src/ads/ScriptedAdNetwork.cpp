/*
 * Plays an ad network from a script. Requests are recorded, and start-up, loads and shows are
 * answered through Answer, whose worker thread waits and then calls the listeners. lock_ guards
 * the record, the worker list, the answer thread ids and stopping_, while the loaded flags are
 * atomic because workers set them as other threads read them. Banner calls get no answer; they are
 * only recorded and tracked by slot.
 */
#include "ads/ScriptedAdNetwork.h"

#include <chrono>
#include <stdexcept>

namespace {
const char* Word(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}
}  // namespace

ScriptedAdNetwork::~ScriptedAdNetwork() {
    {
        // Setting the flag under the lock keeps a worker from missing it between its test and its
        // wait. The lock is released before Settle, which needs it, as do the woken workers.
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The workers use this object, so they must be joined before its members go; destroying a
    // std::thread that is still joinable ends the program.
    Settle();
}

void ScriptedAdNetwork::Record(const std::string& line) {
    std::lock_guard<std::mutex> guard(lock_);
    asked_.push_back(line);
}

std::vector<std::string> ScriptedAdNetwork::Asked() const {
    std::lock_guard<std::mutex> guard(lock_);
    return asked_;
}

int ScriptedAdNetwork::CountAsked(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start, so "load" counts "load
    // rewarded x" but not "init load".
    for (const auto& line : Asked()) n += line.rfind(prefix, 0) == 0;
    return n;
}

std::vector<std::thread::id> ScriptedAdNetwork::AnswerThreads() const {
    std::lock_guard<std::mutex> guard(lock_);
    return answerThreads_;
}

void ScriptedAdNetwork::Answer(std::function<void()> answer, float seconds) {
    auto wait = std::chrono::duration<float>(seconds);
    std::lock_guard<std::mutex> guard(lock_);
    workers_.emplace_back([this, answer = std::move(answer), wait] {
        {
            std::unique_lock<std::mutex> held(lock_);
            // A network going away drops the answers still waiting.
            if (wake_.wait_for(held, wait, [this] { return stopping_; })) return;
            answerThreads_.push_back(std::this_thread::get_id());
        }
        // Called with the lock released, because a listener may ask the network for something
        // else, and Record and Answer both take lock_.
        answer();
    });
}

void ScriptedAdNetwork::Settle() {
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The threads are taken out under the lock but joined without it, since a worker needs
        // lock_ to finish.
        running.swap(workers_);
    }
    for (auto& t : running) t.join();
}

void ScriptedAdNetwork::Initialize(const std::string& gameId, bool testMode, std::function<void()> done) {
    Record("init " + gameId + (testMode ? " test" : ""));
    Answer(
        [done] {
            if (done) done();
        },
        script.answerSeconds);
}

void ScriptedAdNetwork::Load(AdFormat format, const std::string& unitId) {
    Record(std::string("load ") + Word(format) + " " + unitId);
    // The request is already recorded, so a load that throws still appears in Asked().
    if (script.throwOnLoad) throw std::runtime_error("scripted load failure");
    // Read at the time of the request, so a later change to the script does not alter this answer.
    bool fills = script.fills;
    Answer(
        [this, format, fills] {
            AdEvents events = Events();
            // The flag is set before the event, so a listener that checks readiness finds the ad
            // loaded.
            if (fills) {
                (format == AdFormat::Interstitial ? interstitialLoaded_ : rewardedLoaded_) = true;
                if (events.loaded) events.loaded(format);
            } else if (events.loadFailed) {
                events.loadFailed(format, "no fill");
            }
        },
        script.answerSeconds);
}

void ScriptedAdNetwork::Show(AdFormat format) {
    Record(std::string("show ") + Word(format));
    if (script.throwOnShow) throw std::runtime_error("scripted show failure");
    auto& loaded = format == AdFormat::Interstitial ? interstitialLoaded_ : rewardedLoaded_;
    // Reads and clears the flag in one step, so each load serves one show: a second show without a
    // new load gets showFailed.
    bool wasLoaded = loaded.exchange(false);
    AdCompletion end = format == AdFormat::Interstitial ? script.interstitialEnd : script.rewardedEnd;
    Answer(
        [this, format, wasLoaded, end] {
            AdEvents events = Events();
            if (!wasLoaded) {
                if (events.showFailed) events.showFailed(format, "nothing loaded");
                return;
            }
            // A completed rewarded ad reports its reward before it reports closing; a skipped one
            // reports only the closing.
            if (format == AdFormat::Rewarded && end == AdCompletion::Completed && events.rewardEarned)
                events.rewardEarned();
            if (events.closed) events.closed(format, end);
        },
        0);
}

void ScriptedAdNetwork::LoadInterstitial(const std::string& unitId) {
    Load(AdFormat::Interstitial, unitId);
}
void ScriptedAdNetwork::ShowInterstitial() {
    Show(AdFormat::Interstitial);
}
void ScriptedAdNetwork::LoadRewarded(const std::string& unitId) {
    Load(AdFormat::Rewarded, unitId);
}
void ScriptedAdNetwork::ShowRewarded() {
    Show(AdFormat::Rewarded);
}

void ScriptedAdNetwork::RequestBanner(const std::string& unitId, AdBannerSize, AdBannerPosition,
                                      AdBannerSlot slot) {
    Record("banner " + std::to_string(static_cast<int>(slot)) + " " + unitId);
    banners_[static_cast<int>(slot)] = true;
}
void ScriptedAdNetwork::HideBanner(AdBannerSlot slot) {
    // The slot stays marked, so HasBanner still reports a hidden banner until it is destroyed.
    Record("hide banner " + std::to_string(static_cast<int>(slot)));
}
void ScriptedAdNetwork::DestroyBanner(AdBannerSlot slot) {
    Record("destroy banner " + std::to_string(static_cast<int>(slot)));
    banners_[static_cast<int>(slot)] = false;
}
bool ScriptedAdNetwork::HasBanner(AdBannerSlot slot) const {
    return banners_[static_cast<int>(slot)];
}
