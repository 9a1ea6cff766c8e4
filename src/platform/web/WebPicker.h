#pragma once
// Picking a picture in a browser: a file input (accept="image/*") that the page opens inside the
// player's tap, since browsers refuse a file chooser outside a gesture. The page copies the chosen
// file into the in-memory file system, the game checks it with the same gates as any picture from
// outside (size, signature, declared pixels), and only then the browser decodes it; its RGBA
// pixels come back here and wait for OutsideImage::Load of that path. A cancelled chooser answers
// the pick with nothing, a file the browser cannot decode fails its load with the reason.
//
// The page calls the steps below through small C functions (web/lib/gloop_web.js); they are
// plain functions so the desktop's tests can play the page's part.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class Texture;

class WebPicker {
  public:
    // The largest side the browser decodes a picked picture to: more than any scene shows, and it
    // keeps a phone's 48-megapixel photo from taking 200 MB of pixels.
    static constexpr int kMaxDecodedSide = 2048;

    // Asks the page for its file chooser; false outside a page (the pick goes elsewhere).
    static bool Open(const std::string& accept);

    // The page wrote the chosen file at `file`: true when it passes the gates and the browser
    // should decode it; otherwise the pick is answered now and its load gives the reason.
    static bool FileWritten(const std::filesystem::path& file);
    // The browser decoded `file` to `width` x `height` RGBA pixels (nullptr: it could not); the
    // pick is answered with the file.
    static void Decoded(const std::filesystem::path& file, int width, int height, const uint8_t* rgba);
    // The file was refused before it was read (too large); the pick is answered with it.
    static void Refused(const std::filesystem::path& file, const std::string& why);
    // The player closed the chooser without a file.
    static void Cancelled();

    // What the browser made of `file` when it is the picked one: true with `picture` set (or
    // with `why` when it was refused). False for any other file.
    static bool Answer(const std::filesystem::path& file, std::shared_ptr<Texture>& picture,
                       std::string& why);
    // Forgets the picked file (tests, a new run).
    static void Reset();
};
