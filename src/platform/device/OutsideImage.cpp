/*
 * Loads a picture file from outside the game, with the decoding done in a sandboxed child process.
 * TryLoad reads the file under a size cap, checks the dimensions in its header, and then has the
 * child decode, scale, turn and pack the pixels, which Unpack rebuilds into a texture on this
 * side. Pictures picked in a browser skip all that and are at most scaled. Each step that fails
 * leaves its reason in one string, which Load logs before returning null.
 */
#include "platform/device/OutsideImage.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/device/ExifOrientation.h"
#include "platform/device/OutsideImageHeader.h"
#include "platform/render/Texture.h"
#include "platform/sdl/SdlImage.h"
#include "platform/web/WebPicker.h"

namespace fs = std::filesystem;

namespace {
// The reason doubles as the result, so why must be empty on entry or a good read counts as failed.
bool ReadCapped(const fs::path& file, std::vector<uint8_t>& bytes, std::string& why) {
    std::error_code ec;
    // Only plain files: a pipe or a device would never end.
    if (!fs::is_regular_file(file, ec)) {
        why = fs::exists(file, ec) ? "not a plain file" : "no such file";
        return false;
    }
    auto size = fs::file_size(file, ec);
    if (ec || static_cast<long long>(size) > OutsideImage::kMaxFileBytes) {
        // The shift turns bytes into whole megabytes for the message: 16777216 would print as 16.
        why = "over " + std::to_string(OutsideImage::kMaxFileBytes >> 20) + " MB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) why = "unreadable";
    return why.empty();
}

bool SizeAllowed(const OutsideImageHeader& h, std::string& why) {
    // The sides are tested before the area, so the product is only formed from sides within the
    // limit.
    if (h.width <= OutsideImage::kMaxSide && h.height <= OutsideImage::kMaxSide &&
        h.width * h.height <= OutsideImage::kMaxPixels)
        return true;
    why = std::to_string(h.width) + " x " + std::to_string(h.height) + " pixels is too big";
    return false;
}

// Packs a texture for the pipe: width, height (32 bits each), then its RGBA rows.
void Pack(const Texture& t, std::vector<uint8_t>& out) {
    uint32_t size[2] = {static_cast<uint32_t>(t.width()), static_cast<uint32_t>(t.height())};
    out.resize(sizeof size + t.pixels().size());
    std::memcpy(out.data(), size, sizeof size);
    std::memcpy(out.data() + sizeof size, t.pixels().data(), t.pixels().size());
}

// Checks the lengths before copying, so an answer cut short or with odd dimensions gives null. The
// size must match exactly: a 2 x 3 picture takes 8 + 2 * 3 * 4 = 32 bytes.
std::shared_ptr<Texture> Unpack(const std::vector<uint8_t>& in, int maxSide) {
    uint32_t size[2];
    if (in.size() < sizeof size) return nullptr;
    std::memcpy(size, in.data(), sizeof size);
    if (size[0] == 0 || size[1] == 0 || size[0] > uint32_t(maxSide) || size[1] > uint32_t(maxSide) ||
        in.size() != sizeof size + size_t(size[0]) * size[1] * 4)
        return nullptr;
    auto t = std::make_shared<Texture>(int(size[0]), int(size[1]));
    std::memcpy(t->MutablePixels().data(), in.data() + sizeof size, in.size() - sizeof size);
    return t;
}

// What the child does: decode, check the size against the header, scale, turn upright, pack.
bool DecodeInChild(const std::vector<uint8_t>& bytes, const OutsideImageHeader& header, int maxSize,
                   std::vector<uint8_t>& answer) {
    auto decode = OutsideImage::decoder ? OutsideImage::decoder : OutsideImage::DecodeWithSdlImage;
    auto t = decode(bytes);
    // The limits were judged on the header's dimensions, and the room for the answer was computed
    // from them, so a decoder that arrives at other dimensions is refused.
    if (!t || t->width() != header.width || t->height() != header.height) return false;
    // Scaling first leaves fewer pixels to turn. The bound is the same for both sides, so swapping
    // them afterwards still fits; zero or less means no scaling.
    if (maxSize > 0 && (t->width() > maxSize || t->height() > maxSize)) t = t->ScaledToFit(maxSize);
    if (header.format == OutsideImageFormat::Jpeg)
        t = ExifOrientation::Upright(t, ExifOrientation::Read(bytes));
    Pack(*t, answer);
    return true;
}

// Loads the image libraries in the game itself, so a child never has to open a shared library.
void PrepareDecoder() {
    SdlImage::Prepare();
}

// A picture picked in a browser was checked before the browser decoded it: its pixels are here.
std::shared_ptr<Texture> FromBrowser(std::shared_ptr<Texture> picture, int maxSize) {
    if (!picture || maxSize <= 0 || (picture->width() <= maxSize && picture->height() <= maxSize))
        return picture;
    return picture->ScaledToFit(maxSize);
}

std::shared_ptr<Texture> TryLoad(const fs::path& file, int maxSize, std::string& why) {
    // When the browser has the answer, the file is not read here. A null picture passes through
    // FromBrowser unchanged and ends as a failed load.
    if (std::shared_ptr<Texture> picked; WebPicker::Answer(file, picked, why))
        return FromBrowser(picked, maxSize);
    std::vector<uint8_t> bytes;
    if (!ReadCapped(file, bytes, why)) return nullptr;
    OutsideImageHeader header = OutsideImage::CheckBeforeDecoding(bytes, why);
    // Stops before a child is started; CheckBeforeDecoding has already stored the reason.
    if (header.format == OutsideImageFormat::Unknown) return nullptr;
    PrepareDecoder();
    SandboxLimits limits = OutsideImage::limits;
    // Room for the two 32-bit dimensions and four bytes per pixel at full size: 4000 x 3000 needs
    // 48000008 bytes. Turning swaps the sides but keeps this sum. The limits are a copy, so the
    // shared settings stay as they were.
    limits.maxAnswerBytes = 8 + header.width * header.height * 4;
    SandboxAnswer answer = RunSandboxed(
        [&](std::vector<uint8_t>& out) { return DecodeInChild(bytes, header, maxSize, out); }, limits);
    // Tests against kMaxSide, not maxSize: the header's sides were held to the same bound, so an
    // unscaled or turned picture passes as well.
    auto t =
        answer.outcome == SandboxOutcome::Answered ? Unpack(answer.bytes, OutsideImage::kMaxSide) : nullptr;
    // Tells apart a child that answered with bytes Unpack refused from one that gave no answer,
    // where the outcome describes itself.
    if (!t) why = answer.outcome == SandboxOutcome::Answered ? "broken answer" : answer.Describe();
    return t;
}
}  // namespace

std::shared_ptr<Texture> OutsideImage::Load(const fs::path& file, int maxSize) {
    std::string why;
    auto t = TryLoad(file, maxSize, why);
    if (!t) {
        Log::Warn("Couldn't load texture from ", file.string(), " (", why, ")");
        return nullptr;
    }
    // Set on this side because the packed answer carries only dimensions and pixels.
    // "photos/cat.jpg" gives the name "cat".
    t->name = file.stem().string();
    return t;
}

// Looks at the header alone, without decoding pixels. A refusal returns a default header instead
// of the one read, so an oversized picture's dimensions do not reach the caller.
OutsideImageHeader OutsideImage::CheckBeforeDecoding(const std::vector<uint8_t>& bytes, std::string& why) {
    OutsideImageHeader header = OutsideImageHeader::Read(bytes, why);
    if (header.format == OutsideImageFormat::Unknown || !SizeAllowed(header, why)) return {};
    return header;
}

// DecodeInChild falls back to this when no other decoder is set. Called directly, it decodes in
// the calling process, without the child or the size checks.
std::shared_ptr<Texture> OutsideImage::DecodeWithSdlImage(const std::vector<uint8_t>& bytes) {
    return SdlImage::Decode(bytes);
}
