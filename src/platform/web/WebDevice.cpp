/*
 * Passes each request on to a C function under Emscripten and reports the service as absent in
 * other builds, so callers need no platform check of their own.
 */
#include "platform/web/WebDevice.h"

#ifdef __EMSCRIPTEN__
extern "C" {
int gloop_web_vibrate(int ms);
int gloop_web_memory_mb();
int gloop_web_open_url(const char* url);
int gloop_web_pictures_mounted();
int gloop_web_offer_download(const char* name, const unsigned char* bytes, int size, const char* mime);
}

namespace {
// Where web/page/shell.js mounts the persistent pictures folder.
constexpr const char* kPicturesMount = "/pictures";
}  // namespace

bool WebDevice::Vibrate(int ms) {
    return gloop_web_vibrate(ms) != 0;
}
int WebDevice::MemoryMb() {
    return gloop_web_memory_mb();
}
bool WebDevice::OpenUrl(const std::string& url) {
    return gloop_web_open_url(url.c_str()) != 0;
}
std::filesystem::path WebDevice::PicturesFolder() {
    // The mount is asked about at each call, so a path that was empty early on can be filled
    // later.
    return gloop_web_pictures_mounted() ? std::filesystem::path(kPicturesMount) : std::filesystem::path();
}
bool WebDevice::OfferDownload(const std::string& fileName, const std::vector<unsigned char>& bytes,
                              const std::string& mimeType) {
    // The length is narrowed to int, so a picture has to stay below 2^31 bytes.
    return gloop_web_offer_download(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size()),
                                    mimeType.c_str()) != 0;
}
#else
bool WebDevice::Vibrate(int) {
    return false;
}
int WebDevice::MemoryMb() {
    // Zero means the size is unknown, not that the device is small.
    return 0;
}
bool WebDevice::OpenUrl(const std::string&) {
    return false;
}
std::filesystem::path WebDevice::PicturesFolder() {
    return {};
}
bool WebDevice::OfferDownload(const std::string&, const std::vector<unsigned char>&, const std::string&) {
    return false;
}
#endif
