/*
 * Carries one picked picture from the browser's chooser to the game's loader. Open starts the
 * pick; FileWritten checks the file and, if it passes, leaves the answer to Decoded, while Refused
 * and Cancelled end the pick early. The steps share a single record, which Answer later matches by
 * path. The outcome is stored before ImagePicker::Choose runs, so code that loads the file in
 * response already finds it.
 */
#include "platform/web/WebPicker.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/device/ImagePicker.h"
#include "platform/device/OutsideImage.h"
#include "platform/render/Texture.h"

namespace fs = std::filesystem;

namespace {
// Only the latest pick is kept: a scene loads its picture right after the answer.
struct Picked {
    fs::path file;
    std::shared_ptr<Texture> picture;
    std::string why;
};

Picked& Last() {
    static Picked picked;
    return picked;
}

// A new pick's file replaces the last one, whose copy leaves the in-memory file system.
void Replace(const fs::path& file) {
    Picked& last = Last();
    std::error_code ec;
    // The page may write to the same path again, and that new file must not be deleted, so only a
    // different old file goes. A failed removal ends up in ec and is ignored.
    if (!last.file.empty() && last.file != file) fs::remove(last.file, ec);
    last = {file, nullptr, {}};
}

// The same gates a picture from outside meets on the desktop, before a pixel is decoded.
bool PassesGates(const fs::path& file, std::string& why) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    // On failure file_size returns the largest uintmax_t, which the cast turns into -1, so the
    // size test alone would let it through to the allocation below.
    if (ec || static_cast<long long>(size) > OutsideImage::kMaxFileBytes) {
        why = ec ? "unreadable" : "over " + std::to_string(OutsideImage::kMaxFileBytes >> 20) + " MB";
        return false;
    }
    std::vector<uint8_t> bytes(size);
    FILE* in = std::fopen(file.c_str(), "rb");
    // An empty file counts as read here (0 of 0 bytes) and is left to the check of its contents.
    bool read = in && std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
    if (in) std::fclose(in);
    if (!read) {
        why = "unreadable";
        return false;
    }
    return OutsideImage::CheckBeforeDecoding(bytes, why).format != OutsideImageFormat::Unknown;
}
}  // namespace

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

extern "C" {
int gloop_web_pick_image(const char* accept, int maxFileBytes, int maxSide);

EMSCRIPTEN_KEEPALIVE int gloop_web_picked_file(const char* path) {
    return WebPicker::FileWritten(path) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void gloop_web_picked_pixels(const char* path, int width, int height,
                                                  const uint8_t* rgba) {
    WebPicker::Decoded(path, width, height, rgba);
}
EMSCRIPTEN_KEEPALIVE void gloop_web_picked_refused(const char* path, const char* why) {
    WebPicker::Refused(path, why);
}
EMSCRIPTEN_KEEPALIVE void gloop_web_pick_cancelled() {
    WebPicker::Cancelled();
}
}

bool WebPicker::Open(const std::string& accept) {
    return gloop_web_pick_image(accept.c_str(), static_cast<int>(OutsideImage::kMaxFileBytes),
                                kMaxDecodedSide) != 0;
}
#else
bool WebPicker::Open(const std::string&) {
    return false;
}
#endif

bool WebPicker::FileWritten(const fs::path& file) {
    Replace(file);
    if (PassesGates(file, Last().why)) return true;
    ImagePicker::Choose(file);
    return false;
}

void WebPicker::Decoded(const fs::path& file, int width, int height, const uint8_t* rgba) {
    Picked& last = Last();
    // Replace assigns to the same static record, so the reference stays valid afterwards.
    if (last.file != file) Replace(file);
    if (rgba && width > 0 && height > 0 && width <= kMaxDecodedSide && height <= kMaxDecodedSide) {
        last.picture = std::make_shared<Texture>(width, height);
        // Four bytes a pixel, so rgba must hold 16,777,216 bytes at the limit of 2048 x 2048.
        std::memcpy(last.picture->MutablePixels().data(), rgba, size_t(width) * height * 4);
    } else {
        last.why = "the browser could not make a picture of it";
    }
    ImagePicker::Choose(file);
}

void WebPicker::Refused(const fs::path& file, const std::string& why) {
    Replace(file);
    Last().why = why;
    ImagePicker::Choose(file);
}

void WebPicker::Cancelled() {
    ImagePicker::Cancel();
}

bool WebPicker::Answer(const fs::path& file, std::shared_ptr<Texture>& picture, std::string& why) {
    const Picked& last = Last();
    // After Reset the stored path is empty too, so an empty path would match without the first
    // test.
    if (file.empty() || last.file != file) return false;
    picture = last.picture;
    why = last.picture ? std::string() : last.why;
    return true;
}

void WebPicker::Reset() {
    Replace({});
}
