#include "platform/device/HttpClient.h"

#include <thread>

#include "platform/core/MainThreadQueue.h"
#include "platform/device/CurlHttpClient.h"
#include "platform/device/WebHttpClient.h"

namespace {
// Where no client was built in: every fetch fails, and the tiles stay hidden.
class NoHttpClient : public HttpClient {
  public:
    HttpResponse Get(const std::string&, const HttpLimits&) override {
        HttpResponse r;
        r.error = "no web access in this build";
        return r;
    }
};

std::unique_ptr<HttpClient> TargetClient() {
#if defined(__EMSCRIPTEN__)
    return std::make_unique<WebHttpClient>();
#elif GLOOP_HAS_CURL
    return std::make_unique<CurlHttpClient>();
#else
    return std::make_unique<NoHttpClient>();
#endif
}

std::unique_ptr<HttpClient>& Slot() {
    static std::unique_ptr<HttpClient> client;
    if (!client) client = TargetClient();
    return client;
}
}  // namespace

HttpClient& HttpClient::Default() {
    return *Slot();
}

void HttpClient::SetDefault(std::unique_ptr<HttpClient> client) {
    Slot() = std::move(client);
}

void HttpClient::GetAsync(const std::string& url, const HttpLimits& limits, Answer answer) {
#ifdef __EMSCRIPTEN__
    // No threads to block: the answer is had now and handed over in the next frame.
    MainThreadQueue::Post([r = Get(url, limits), answer = std::move(answer)] { answer(r); });
#else
    // The client lives as long as the game; the copied limits drop `cancel`, which is the caller's.
    HttpLimits copied = limits;
    copied.cancel = nullptr;
    std::thread([this, url, copied, answer = std::move(answer)] {
        MainThreadQueue::Post([r = Get(url, copied), answer] { answer(r); });
    }).detach();
#endif
}

bool HttpClient::IsHttps(const std::string& url) {
    return url.size() > 8 && url.compare(0, 8, "https://") == 0;
}
