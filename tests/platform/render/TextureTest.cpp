// Loading pictures: bundled ones through stb_image, outside ones through the sandboxed loader.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/device/ImageWriter.h"
#include "platform/device/OutsideImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

class TextureTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() / ("gloop-texture-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // A w x h PNG: red left half, green right half, the bottom row half transparent.
    fs::path WritePng(const std::string& name, int w, int h) {
        Texture t(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t.SetPixel(x, y, {x < w / 2 ? 1.f : 0.f, x < w / 2 ? 0.f : 1.f, 0, y == h - 1 ? 0.5f : 1.f});
        fs::path p = dir / name;
        EXPECT_TRUE(ImageWriter::WritePng(t, p));
        return p;
    }
    fs::path WriteBytes(const std::string& name, const std::string& bytes) {
        return TestFiles::WriteBytes(dir / name, bytes);
    }
    static std::string Read(const fs::path& p) { return TestFiles::Read(p); }
    fs::path dir;
};

TEST_F(TextureTest, BundledAndOutsideLoadersReadTheSamePixels) {
    fs::path p = WritePng("halves.png", 6, 4);
    for (auto t : {Texture::Load(p), OutsideImage::Load(p)}) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), 6);
        EXPECT_EQ(t->height(), 4);
        EXPECT_EQ(t->name, "halves");
        EXPECT_EQ(t->GetPixel(0, 0), (Color{1, 0, 0, 1}));
        EXPECT_EQ(t->GetPixel(5, 0), (Color{0, 1, 0, 1}));
        EXPECT_NEAR(t->GetPixel(5, 3).a, 0.5f, 0.01f);
    }
    EXPECT_EQ(Texture::Load(p)->GetPixel(-1, 0), Color::clear());
}

TEST_F(TextureTest, BrokenOrMissingPicturesGiveNullAndALogLine) {
    std::string png = Read(WritePng("ok.png", 4, 4));
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"text", "hello, not a picture"},
                 {"cut short", png.substr(0, 40)},
                 {"bitmap", "BM" + std::string(60, '\0')}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path p = WriteBytes(std::string(c.what) + ".png", c.bytes);
        EXPECT_EQ(Texture::Load(p), nullptr);
        EXPECT_EQ(OutsideImage::Load(p), nullptr);
    }
    EXPECT_EQ(Texture::Load(dir / "none.png"), nullptr);
    EXPECT_EQ(OutsideImage::Load(dir / "none.png"), nullptr);
    EXPECT_GE(logged.size(), 8u);
}

// Loading reads only the ends of a file larger than its head: the size at the start, the closing
// mark at the end; a big file cut in the middle of its pixels is still refused, and one that is
// whole decodes every pixel.
TEST_F(TextureTest, ABigPictureIsMeasuredFromItsEndsAndRefusedWhenCutShort) {
    Texture noise(256, 256);
    uint32_t state = 7;
    auto& px = noise.MutablePixels();
    for (size_t i = 0; i < px.size(); ++i)  // opaque noise, which compresses to a big file
        px[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    fs::path whole = dir / "noise.png";
    ASSERT_TRUE(ImageWriter::WritePng(noise, whole));
    const std::string bytes = Read(whole);
    ASSERT_GT(bytes.size(), 200u << 10);  // far past the part read at load
    auto loaded = Texture::Load(whole);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 256);
    EXPECT_EQ(loaded->pixels(), noise.pixels());
    for (size_t keep : {bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(keep);
        EXPECT_EQ(Texture::Load(WriteBytes("cut.png", bytes.substr(0, keep))), nullptr);
    }
}

TEST_F(TextureTest, OutsidePictureClaimingHugeSizeIsRefusedBeforeDecoding) {
    std::string png = Read(WritePng("small.png", 4, 4));
    // Rewrite the header's width and height (bytes 16..23) to 30000 x 30000; the pixels stay 4 x 4.
    for (int i : {16, 20}) {
        png[i] = 0, png[i + 1] = 0, png[i + 2] = char(0x75), png[i + 3] = char(0x30);
    }
    fs::path p = WriteBytes("huge.png", png);
    EXPECT_EQ(OutsideImage::Load(p), nullptr);
    EXPECT_EQ(LoggedCount("too big"), 1);
}

TEST_F(TextureTest, OutsidePictureIsScaledDownToTheMaximumSize) {
    fs::path p = WritePng("wide.png", 400, 100);
    auto t = OutsideImage::Load(p, 100);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 100);
    EXPECT_EQ(t->height(), 25);
    EXPECT_EQ(t->GetPixel(10, 5), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t->GetPixel(90, 5), (Color{0, 1, 0, 1}));
}

TEST_F(TextureTest, BundledPictureKnowsItsSizeAtLoadAndDecodesWhenFirstRead) {
    auto t = Texture::Load(WritePng("lazy.png", 6, 4));
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->decoded());
    EXPECT_EQ(t->width(), 6);
    EXPECT_EQ(t->height(), 4);
    EXPECT_EQ(t->pixels().size(), 6u * 4u * 4u);
    EXPECT_TRUE(t->decoded());
    EXPECT_EQ(t->GetPixel(5, 0), (Color{0, 1, 0, 1}));
}

// The file is read again when the pixels are first needed: one that went away or broke since is
// logged and leaves a transparent picture of the promised size, never a crash.
TEST_F(TextureTest, PictureThatBrokeBeforeItsFirstDrawIsTransparentAndLogged) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    } cases[] = {
        {"deleted", [](const fs::path& p) { fs::remove(p); }},
        {"overwritten with text", [&](const fs::path& p) { WriteBytes(p.filename(), "not a picture"); }},
        {"replaced by another size", [&](const fs::path& p) { WritePng(p.filename(), 3, 3); }}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path p = WritePng("spoilt.png", 6, 4);
        auto t = Texture::Load(p);
        ASSERT_NE(t, nullptr);
        c.spoil(p);
        Log::ForgetOnce();
        size_t before = logged.size();
        EXPECT_EQ(t->GetPixel(0, 0), Color::clear());
        EXPECT_EQ(t->pixels().size(), 6u * 4u * 4u);
        EXPECT_EQ(logged.size(), before + 1);
    }
}

TEST_F(TextureTest, TransparentEdgesOfBundledPicturesTakeTheirNeighboursColour) {
    Texture t(3, 1);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    t.SetPixel(1, 0, {0, 0, 0, 0});
    t.SetPixel(2, 0, {0, 0, 0, 0});
    fs::path p = dir / "edge.png";
    ASSERT_TRUE(ImageWriter::WritePng(t, p));
    auto loaded = Texture::Load(p);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetPixel(1, 0), (Color{1, 0, 0, 0}));  // still invisible, but red for filtering
}

TEST_F(TextureTest, SpriteUvIsItsRectInTextureUnits) {
    auto t = std::make_shared<Texture>(200, 100);
    auto s = Sprite::Create(t, "s");
    EXPECT_EQ(s->uv(), (Rect{0, 0, 1, 1}));
    s->rect = {50, 25, 100, 50};
    EXPECT_EQ(s->uv(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(s->size(), (Vector2{100, 50}));
}
