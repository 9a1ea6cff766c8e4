/*
 * Fetches one https address into memory, holding the calling thread until the transfer ends. Get
 * sets up a curl handle whose callbacks share a Transfer on its stack: OnBody gathers the body
 * under the cap, and OnProgress looks at the caller's cancel flag. The body is handed over only
 * for a 2xx answer; otherwise the response carries an error text. Without GLOOP_HAS_CURL, Get just
 * reports an error.
 */
#include "platform/device/CurlHttpClient.h"

#if GLOOP_HAS_CURL

#include <curl/curl.h>

#include <mutex>

namespace {

struct Transfer {
    std::string body;
    std::size_t cap = 0;
    bool overCap = false;
    const std::atomic<bool>* cancel = nullptr;
};

// curl treats a returned count other than n as a write error. With a cap of 100 and 90 bytes held,
// a piece of 10 still fits and a piece of 11 ends the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        t->overCap = true;
        return 0;  // ends the transfer
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A nonzero result makes curl abort. A null cancel pointer means the caller gave no way to
    // cancel, and only the timeouts and limits apply.
    return t->cancel && t->cancel->load() ? 1 : 0;
}

void GlobalInit() {
    // Get can run on several threads at once; call_once lets one do the global setup while the
    // others wait for it to finish.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void SetLimits(CURL* curl, const HttpLimits& limits, Transfer& t) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // This stops a body whose announced length is too large; OnBody counts the bytes that really
    // arrive, for answers that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // curl leaves the progress callback uncalled while NOPROGRESS is on, so cancelling depends on
    // this line.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Gloop");
    if (!limits.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, limits.caFile.c_str());
}

}  // namespace

HttpResponse CurlHttpClient::Get(const std::string& url, const HttpLimits& limits) {
    HttpResponse r;
    if (!IsHttps(url)) {
        r.error = "not an https address";
        return r;
    }
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "no transfer could be started";
        return r;
    }
    Transfer t;
    t.cap = limits.maxBodyBytes;
    t.cancel = limits.cancel;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    SetLimits(curl, limits, t);
    CURLcode code = curl_easy_perform(curl);
    // The status has to be read before the cleanup, which frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(curl);
    // The cap is tested first because stopping in OnBody also yields a curl error, whose text
    // would hide the real reason.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
        r.error = "larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    else if (code != CURLE_OK)
        r.error = curl_easy_strerror(code);
    else if (r.status < 200 || r.status >= 300)
        r.error = "answered " + std::to_string(r.status);
    r.ok = r.error.empty();
    if (r.ok) r.body = std::move(t.body);
    return r;
}

#else

HttpResponse CurlHttpClient::Get(const std::string&, const HttpLimits&) {
    HttpResponse r;
    r.error = "built without libcurl";
    return r;
}

#endif
