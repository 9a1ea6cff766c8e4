#pragma once
// The desktop's web client on libcurl: https only (redirects too), timeouts, a body cap, no
// signals (it runs on worker threads).

#include "platform/device/HttpClient.h"

class CurlHttpClient : public HttpClient {
  public:
    HttpResponse Get(const std::string& url, const HttpLimits& limits) override;
};
