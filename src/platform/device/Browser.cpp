/*
 * Lets through a narrow form of https address and hands it to SDL. OpenURL asks IsSafeUrl first,
 * which cuts the address into host, port and rest and gives each to its own check, so one bad part
 * refuses the whole. A passing address is added to the opened list before launchEnabled is looked
 * at, so the list also holds addresses that were not launched or that the system failed to open.
 */
#include "platform/device/Browser.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/sdl/SdlSystem.h"

namespace {
constexpr size_t kMaxUrlLength = 2048;

bool HostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

bool ValidHost(const std::string& host) {
    if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.' || host.back() == '-')
        return false;
    if (host.find("..") != std::string::npos) return false;
    for (char c : host)
        if (!HostChar(c)) return false;
    return true;
}

bool ValidPort(const std::string& port) {
    // The length limit comes before stoi: 99999 still converts and is then refused by the range,
    // while a much longer run of digits would make stoi throw.
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    int p = std::stoi(port);
    return p > 0 && p <= 65535;
}

// Visible ASCII only, and none of the characters a quoting mistake or an opener could misread.
bool ValidRest(const std::string& rest) {
    for (char ch : rest) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F) return false;
        if (c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>' || c == '@') return false;
    }
    return true;
}
}  // namespace

bool Browser::IsSafeUrl(const std::string& url) {
    static const std::string kScheme = "https://";
    if (url.size() <= kScheme.size() || url.size() > kMaxUrlLength) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    size_t end = url.find_first_of("/?#", kScheme.size());
    std::string authority =
        url.substr(kScheme.size(), end == std::string::npos ? std::string::npos : end - kScheme.size());
    std::string rest = end == std::string::npos ? "" : url.substr(end);
    std::string host = authority, port;
    if (size_t colon = authority.find(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (!ValidPort(port)) return false;
    }
    return ValidHost(host) && ValidRest(rest);
}

bool Browser::OpenURL(const std::string& url) {
    if (!IsSafeUrl(url)) {
        Log::Warn("refused to open an address that is not a plain https address");
        return false;
    }
    opened.push_back(url);
    if (!launchEnabled) {
        Log::Info("would open ", url);
        return true;
    }
    if (std::string error; !SdlSystem::OpenUrl(url, error)) {
        Log::Warn("cannot open ", url, ": ", error);
        return false;
    }
    return true;
}
