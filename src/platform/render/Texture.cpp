#include "platform/render/Texture.h"

#include <cstring>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/PictureMemory.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace fs = std::filesystem;

namespace {
bool ReadFile(const fs::path& file, long long maxBytes, std::vector<uint8_t>& out) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec || static_cast<long long>(size) > maxBytes) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    return in.gcount() == static_cast<std::streamsize>(size);
}

// What loading a picture reads: the start of its file (enough for its size) and its last bytes
// (its closing mark), not what lies between; a scene loads many pictures and decodes only those it
// draws. The whole file when it is small or when its size lies further in (a JPEG after long
// metadata).
struct FileEnds {
    std::vector<uint8_t> head, tail;
};
constexpr size_t kHeadBytes = 64u << 10, kTailBytes = 8;

bool ReadEnds(const fs::path& file, long long maxBytes, bool whole, FileEnds& out) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec || static_cast<long long>(size) > maxBytes) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.head.resize(whole ? static_cast<size_t>(size) : std::min<size_t>(size, kHeadBytes));
    in.read(reinterpret_cast<char*>(out.head.data()), static_cast<std::streamsize>(out.head.size()));
    if (in.gcount() != static_cast<std::streamsize>(out.head.size())) return false;
    const size_t tail = std::min<size_t>(size, kTailBytes);
    if (out.head.size() == size) {
        out.tail.assign(out.head.end() - static_cast<std::ptrdiff_t>(tail), out.head.end());
        return true;
    }
    out.tail.resize(tail);
    in.seekg(static_cast<std::streamoff>(size - tail));
    in.read(reinterpret_cast<char*>(out.tail.data()), static_cast<std::streamsize>(tail));
    return in.gcount() == static_cast<std::streamsize>(tail);
}

// A file the build wrote whole ends with its format's closing mark (PNG's IEND chunk, JPEG's end of
// image), so a picture cut short is refused at load, before anything is decoded.
bool EndsWhole(const FileEnds& file) {
    static const uint8_t kPngEnd[] = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    static const uint8_t kPngStart[] = {0x89, 'P', 'N', 'G'};
    const auto& head = file.head;
    const auto& tail = file.tail;
    auto endsWith = [&](const uint8_t* mark, size_t n) {
        return tail.size() >= n && std::memcmp(tail.data() + tail.size() - n, mark, n) == 0;
    };
    if (head.size() >= 4 && std::memcmp(head.data(), kPngStart, 4) == 0) return endsWith(kPngEnd, 8);
    static const uint8_t kJpegEnd[] = {0xFF, 0xD9};
    return endsWith(kJpegEnd, 2);
}

bool ReadSize(const std::vector<uint8_t>& data, int& w, int& h) {
    int n = 0;
    return data.size() <= static_cast<size_t>(INT32_MAX) &&
           stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &n) && w > 0 && h > 0 &&
           w <= Texture::kMaxSide && h <= Texture::kMaxSide;
}

// Gives fully transparent pixels the colour of their visible neighbours, so that linear filtering
// at a sprite's edge blends towards its own colour instead of towards black. Only visible pixels
// lend their colour and only transparent ones change (keeping alpha 0), so the pass works in place:
// a copy of the picture would double what decoding a big sprite holds at once.
void BleedEdges(std::vector<uint8_t>& px, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            if (p[3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const uint8_t* q = &px[(static_cast<size_t>(ny) * w + nx) * 4];
                    if (q[3] == 0) continue;
                    sum[0] += q[0], sum[1] += q[1], sum[2] += q[2], ++n;
                }
            if (n > 0)
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / n);
        }
}
}  // namespace

Texture::Texture(int width, int height, Format format)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      format_(format),
      pixels_(static_cast<size_t>(width_) * height_ * (format == Format::Alpha8 ? 1 : 4), 0) {
    PictureMemory::Enter(this);
}

Texture::~Texture() {
    PictureMemory::Leave(this);
    Graphics::ForgetTexture(this);
}

const std::vector<uint8_t>& Texture::pixels() const {
    if (!source_.empty()) Decompress();
    return pixels_;
}

std::vector<uint8_t>& Texture::MutablePixels() {
    if (!source_.empty()) Decompress();
    asDecoded_ = false;
    ++version_;
    return pixels_;
}

void Texture::Decompress() const {
    std::vector<uint8_t> data;
    fs::path file = std::move(source_);
    source_.clear();
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    int w = 0, h = 0, n = 0;
    stbi_uc* rgba = nullptr;
    if (ReadFile(file, kMaxBundledFileBytes, data))
        rgba = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &n, 4);
    if (!rgba || w != width_ || h != height_) {
        Log::WarnOnce("texture:" + name, "picture '" + name + "' is broken: " +
                                             (rgba ? "it changed size" : stbi_failure_reason()));
        stbi_image_free(rgba);
        return;
    }
    std::memcpy(pixels_.data(), rgba, pixels_.size());
    stbi_image_free(rgba);
    BleedEdges(pixels_, w, h);
    asDecoded_ = true;
}

bool Texture::ForgetPixels() {
    if (file_.empty() || !decoded() || !asDecoded_) return false;
    std::vector<uint8_t>().swap(pixels_);  // gives the memory back, not just the size
    source_ = file_;
    asDecoded_ = false;
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    if (!source_.empty()) Decompress();
    if (format_ == Format::Alpha8) return {1, 1, 1, pixels_[static_cast<size_t>(y) * width_ + x] / 255.f};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!source_.empty()) Decompress();
    asDecoded_ = false;
    const int n = bytesPerPixel();
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * n];
    const float v[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(v[n == 1 ? 3 : i]) * 255.f));
    ++version_;
}

std::shared_ptr<Texture> Texture::Decode(const void* data, size_t size, const std::string& name) {
    int w = 0, h = 0, n = 0;
    auto* bytes = static_cast<const stbi_uc*>(data);
    if (size > static_cast<size_t>(INT32_MAX) ||
        !stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &n) || w <= 0 || h <= 0 ||
        w > kMaxSide || h > kMaxSide) {
        Log::WarnOnce("texture:" + name, "picture '" + name + "' is not a readable PNG/JPG");
        return nullptr;
    }
    // stb_image reads only the game's own pictures, which the build makes; pictures from outside
    // (the gallery, dropped files) go through OutsideImage, which decodes them in a sandbox.
    stbi_uc* rgba = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    if (!rgba) {
        Log::WarnOnce("texture:" + name, "picture '" + name + "' is broken: " + stbi_failure_reason());
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h);
    std::memcpy(t->MutablePixels().data(), rgba, static_cast<size_t>(w) * h * 4);
    stbi_image_free(rgba);
    BleedEdges(t->MutablePixels(), w, h);
    t->name = name;
    return t;
}

std::shared_ptr<Texture> Texture::Load(const fs::path& file) {
    FileEnds data;
    std::string name = file.stem().string();
    bool read = ReadEnds(file, kMaxBundledFileBytes, false, data);
    int w = 0, h = 0;
    if (read && !ReadSize(data.head, w, h) && data.head.size() == kHeadBytes)
        read = ReadEnds(file, kMaxBundledFileBytes, true, data);  // its size lies further in
    if (!read) {
        Log::WarnOnce("texture:" + file.string(), "cannot read picture " + file.string());
        return nullptr;
    }
    if (!ReadSize(data.head, w, h) || !EndsWhole(data)) {
        Log::WarnOnce("texture:" + name, "picture '" + name + "' is not a readable PNG/JPG");
        return nullptr;
    }
    auto t = std::make_shared<Texture>(0, 0);
    t->width_ = w, t->height_ = h;
    t->source_ = file;
    t->file_ = file;
    t->name = name;
    return t;
}

std::shared_ptr<Texture> Texture::ScaledToFit(int maxSize) const {
    maxSize = std::max(1, maxSize);
    float k = std::min(1.f, static_cast<float>(maxSize) / static_cast<float>(std::max(width_, height_)));
    int w = std::max(1, static_cast<int>(width_ * k)), h = std::max(1, static_cast<int>(height_ * k));
    auto out = std::make_shared<Texture>(w, h, format_);
    out->opaque = opaque;
    const int n = bytesPerPixel();
    const auto& src = pixels();
    auto& dst = out->MutablePixels();
    // Box filter: each target pixel averages the source pixels that fall inside it.
    for (int y = 0; y < h; ++y) {
        int y0 = y * height_ / h, y1 = std::max(y0 + 1, (y + 1) * height_ / h);
        for (int x = 0; x < w; ++x) {
            int x0 = x * width_ / w, x1 = std::max(x0 + 1, (x + 1) * width_ / w);
            unsigned sum[4] = {0, 0, 0, 0}, count = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++count)
                    for (int c = 0; c < n; ++c)
                        sum[c] += src[(static_cast<size_t>(sy) * width_ + sx) * n + c];
            for (int c = 0; c < n; ++c)
                dst[(static_cast<size_t>(y) * w + x) * n + c] = static_cast<uint8_t>(sum[c] / count);
        }
    }
    return out;
}
