#include "platform/device/HttpClient.h"

#include "platform/device/CurlHttpClient.h"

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
#if GLOOP_HAS_CURL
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

bool HttpClient::IsHttps(const std::string& url) {
    return url.size() > 8 && url.compare(0, 8, "https://") == 0;
}
