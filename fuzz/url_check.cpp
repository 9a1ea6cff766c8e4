// The address check before a web address goes to the system's opener: no input crashes it, and
// every address it lets through is a plain https address of visible ASCII without the characters
// an opener or a quoting mistake could misread.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/device/Browser.h"

namespace {
bool StartsWithHttps(const std::string& url) {
    static const std::string kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

bool PlainCharacters(const std::string& url) {
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F || std::string_view("\"'`\\<>@").find(ch) != std::string_view::npos)
            return false;
    }
    return true;
}

bool NamedHost(const std::string& url) {
    const size_t start = 8;
    const size_t end = url.find_first_of(":/?#", start);
    const std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (host.empty() || host.front() == '-' || host.front() == '.') return false;
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    const std::string url(reinterpret_cast<const char*>(data), size);
    if (!Browser::IsSafeUrl(url)) return 0;
    FuzzSupport::Expect(StartsWithHttps(url), "a safe address is https");
    FuzzSupport::Expect(PlainCharacters(url), "a safe address is visible ASCII without quotes, '@' or '\\'");
    FuzzSupport::Expect(NamedHost(url), "a safe address names its host");
    return 0;
}
