/*
 * Hands requests to the page's fetch and pairs each answer with its callback through an id.
 * GetAsync files the callback under a new id, and Answered takes it out and posts it to the
 * main-thread queue, so it does not run inside the page's call. Refusals take the same queue.
 * Outside the web build StartFetch returns false, so GetAsync ends in a refusal.
 */
#include "platform/device/WebHttpClient.h"

#include "platform/core/MainThreadQueue.h"

namespace {
std::map<int, HttpClient::Answer>& Waiting() {
    static std::map<int, HttpClient::Answer> waiting;
    return waiting;
}
int nextId = 1;
}  // namespace

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

extern "C" {
int gloop_web_fetch(int id, const char* url, int headersTimeoutMs, int totalTimeoutMs, int maxBodyBytes);

EMSCRIPTEN_KEEPALIVE void gloop_web_fetch_answer(int id, int ok, int status, const char* body, int size,
                                                 const char* error) {
    HttpResponse r;
    r.ok = ok != 0;
    r.status = status;
    // The length is passed explicitly, so a body may contain zero bytes.
    if (r.ok) r.body.assign(body, static_cast<size_t>(size));
    if (!r.ok) r.error = error ? error : "failed";
    WebHttpClient::Answered(id, std::move(r));
}
}

static bool StartFetch(int id, const std::string& url, const HttpLimits& limits) {
    return gloop_web_fetch(id, url.c_str(), static_cast<int>(limits.connectTimeoutMs),
                           static_cast<int>(limits.totalTimeoutMs),
                           static_cast<int>(limits.maxBodyBytes)) != 0;
}
#else
static bool StartFetch(int, const std::string&, const HttpLimits&) {
    return false;
}
#endif

HttpResponse WebHttpClient::Get(const std::string&, const HttpLimits&) {
    HttpResponse r;
    r.error = "a browser only fetches without waiting";
    return r;
}

void WebHttpClient::GetAsync(const std::string& url, const HttpLimits& limits, Answer answer) {
    HttpResponse refused;
    if (!IsHttps(url)) refused.error = "not an https address";
    int id = nextId++;
    if (refused.error.empty()) {
        // Filed before the fetch starts, so that an answer arriving during the start would find
        // its callback.
        Waiting()[id] = std::move(answer);
        if (StartFetch(id, url, limits)) return;
        // Nothing was started, so the callback is taken back to deliver the refusal.
        answer = std::move(Waiting()[id]);
        Waiting().erase(id);
        refused.error = "no page to fetch from";
    }
    MainThreadQueue::Post([refused, answer = std::move(answer)] { answer(refused); });
}

void WebHttpClient::Answered(int id, HttpResponse response) {
    auto it = Waiting().find(id);
    // An answered id has been erased, so a second answer for it ends here as well.
    if (it == Waiting().end()) return;
    auto answer = std::move(it->second);
    Waiting().erase(it);
    // The page answers between frames: the game hears it inside the next one.
    MainThreadQueue::Post([r = std::move(response), answer = std::move(answer)] { answer(r); });
}

int WebHttpClient::WaitingCount() {
    return static_cast<int>(Waiting().size());
}
