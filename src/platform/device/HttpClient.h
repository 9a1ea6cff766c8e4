#pragma once
// Fetching from the web, for the cross-promotion tiles. A small interface so each target brings its
// own: libcurl on the desktop (CurlHttpClient), the browser's fetch in the web build. Only https
// addresses are fetched, with a connect and a total timeout and a cap on the body; a transfer
// that breaks any of them fails. Get blocks, so it runs on a worker thread, never the main one;
// GetAsync answers on the main thread in a later frame, which is the only form a browser has.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = 2u << 20;
    // A certificate file to trust instead of the system's (a test server's own certificate).
    std::string caFile;
    // Set from another thread to end a transfer early (the game is closing).
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
    bool ok = false;  // a 2xx answer within every limit
    long status = 0;
    std::string body;
    std::string error;  // a few words for the log when not ok
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual HttpResponse Get(const std::string& url, const HttpLimits& limits) = 0;
    using Answer = std::function<void(const HttpResponse&)>;
    // Starts a fetch and returns at once; `answer` runs on the main thread in a later frame. This
    // one runs Get on a thread of its own (the browser's client fetches without one).
    virtual void GetAsync(const std::string& url, const HttpLimits& limits, Answer answer);

    // The target's client (libcurl on the desktop, fetch in a browser; one that fails every fetch
    // where there is none).
    static HttpClient& Default();
    // Replaces it (the web build's fetch, tests); nullptr puts the target's own back.
    static void SetDefault(std::unique_ptr<HttpClient> client);
    // "https://" followed by something: the only addresses any client fetches.
    static bool IsHttps(const std::string& url);
};
