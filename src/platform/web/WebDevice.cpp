#include "platform/web/WebDevice.h"

#ifdef __EMSCRIPTEN__
extern "C" {
int gloop_web_vibrate(int ms);
int gloop_web_memory_mb();
int gloop_web_open_url(const char* url);
}

bool WebDevice::Vibrate(int ms) {
    return gloop_web_vibrate(ms) != 0;
}
int WebDevice::MemoryMb() {
    return gloop_web_memory_mb();
}
bool WebDevice::OpenUrl(const std::string& url) {
    return gloop_web_open_url(url.c_str()) != 0;
}
#else
bool WebDevice::Vibrate(int) {
    return false;
}
int WebDevice::MemoryMb() {
    return 0;
}
bool WebDevice::OpenUrl(const std::string&) {
    return false;
}
#endif
