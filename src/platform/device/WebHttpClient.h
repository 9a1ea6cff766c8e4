#pragma once
// The browser's web client on fetch: https only (a redirect that leaves https fails), a timeout
// for the answer's headers and one for the whole body, a cap on the body that ends the transfer as
// soon as it is passed. The browser has no threads to block, so only GetAsync fetches; the page's
// answer comes back between frames and is handed to the game on the main thread in the next one.

#include <map>

#include "platform/device/HttpClient.h"

class WebHttpClient : public HttpClient {
  public:
    // Fails at once: a browser cannot wait for an answer.
    HttpResponse Get(const std::string& url, const HttpLimits& limits) override;
    void GetAsync(const std::string& url, const HttpLimits& limits, Answer answer) override;

    // The page's answer to fetch number `id` (web/lib/gloop_web.js); ignored for an unknown id.
    static void Answered(int id, HttpResponse response);
    static int WaitingCount();
};
