// Pictures from outside the game: refused before decoding when they are not what they claim, and
// decoded in a child process so that a decoder that hangs, crashes or swells costs only the picture.

#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/device/ImageWriter.h"
#include "platform/device/OutsideImage.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

class OutsideImageTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() / ("gloop-outside-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        OutsideImage::decoder = nullptr;
        OutsideImage::limits = {};
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // A w x h picture, red on the left half and green on the right, as PNG or JPG by extension.
    fs::path WriteHalves(const std::string& name, int w, int h) {
        return TestFiles::WriteHalves(dir / name, w, h);
    }
    fs::path WriteBytes(const std::string& name, const std::string& bytes) {
        return TestFiles::WriteBytes(dir / name, bytes);
    }
    static std::string Read(const fs::path& p) { return TestFiles::Read(p); }
    // Loads and expects a refusal logged once, naming the file and the reason.
    void ExpectRefused(const fs::path& p, const std::string& reason) {
        logged.clear();
        EXPECT_EQ(OutsideImage::Load(p, 1024), nullptr);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].rfind("Couldn't load texture from " + p.string(), 0), 0u) << logged[0];
        EXPECT_NE(logged[0].find(reason), std::string::npos) << logged[0];
    }
    fs::path dir;
};

static bool IsRed(Color c) {
    return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f;
}
static bool IsGreen(Color c) {
    return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f;
}

TEST_F(OutsideImageTest, PngAndJpegLoadScaledToTheLongerSide) {
    for (const char* name : {"photo.png", "photo.jpg"}) {
        SCOPED_TRACE(name);
        auto t = OutsideImage::Load(WriteHalves(name, 400, 200), 100);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), 100);
        EXPECT_EQ(t->height(), 50);
        EXPECT_EQ(t->name, "photo");
        EXPECT_TRUE(IsRed(t->GetPixel(10, 25)));
        EXPECT_TRUE(IsGreen(t->GetPixel(90, 25)));
        auto full = OutsideImage::Load(dir / name);
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(full->width(), 400);
    }
    EXPECT_TRUE(logged.empty());
}

// Files a player might pick by mistake or be handed on purpose.
TEST_F(OutsideImageTest, FilesThatAreNotWholePicturesAreRefusedAndLoggedOnce) {
    std::string png = Read(WriteHalves("ok.png", 8, 8));
    std::string jpg = Read(WriteHalves("ok.jpg", 32, 32));
    std::string hugePng = png, hugeJpg = jpg;
    for (int at : {16, 20}) hugePng.replace(at, 4, std::string("\x00\x00\xEA\x60", 4));  // 60000
    size_t sof = hugeJpg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    hugeJpg.replace(sof + 5, 4, std::string("\xEA\x60\xEA\x60", 4));
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty.png", "", "not a PNG or JPEG"},
        {"notes.png", "shopping list: glue, borax, glitter", "not a PNG or JPEG"},
        {"bitmap.png", "BM" + std::string(60, '\0'), "not a PNG or JPEG"},
        // The decoder spins over the bogus 1.5 GB chunk length this one declares; whether it gives up or
        // runs out of time depends on the machine's load, so only the refusal counts.
        {"broken.png", png.substr(0, 33) + std::string(200, '\x5A'), ""},
        {"cut.png", png.substr(0, png.size() / 2), "not readable"},
        {"cut.jpg", jpg.substr(0, jpg.size() / 2), "cut short"},
        {"headless.jpg", "\xFF\xD8\xFF\xD9", "gives no size"},
        {"huge.png", hugePng, "60000 x 60000 pixels is too big"},
        {"huge.jpg", hugeJpg, "60000 x 60000 pixels is too big"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(WriteBytes(c.name, c.bytes), c.reason);
    }
    ExpectRefused(dir / "missing.png", "no such file");
    ExpectRefused(dir, "not a plain file");
    EXPECT_NE(OutsideImage::Load(WriteBytes("ok-again.png", png)), nullptr);
}

TEST_F(OutsideImageTest, ANamedPipeIsRefusedInsteadOfReadForever) {
    fs::path fifo = dir / "endless.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ExpectRefused(fifo, "not a plain file");
}

// Stand-ins for a decoder that misbehaves; each runs in the child, so the game only sees a refusal.
TEST_F(OutsideImageTest, ADecoderThatHangsCrashesOrSwellsCostsOnlyThePicture) {
    fs::path p = WriteHalves("bait.png", 16, 16);
    struct Case {
        const char* what;
        OutsideImage::Decoder decoder;
        const char* reason;
    } cases[] = {
        {"hangs",
         [](const std::vector<uint8_t>&) -> std::shared_ptr<Texture> {
             for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
         },
         "took longer than 1500 ms"},
        {"crashes",
         [](const std::vector<uint8_t>&) -> std::shared_ptr<Texture> {
             std::raise(SIGSEGV);
             return nullptr;
         },
         ""},
        {"swells",
         [](const std::vector<uint8_t>&) -> std::shared_ptr<Texture> {
             std::vector<std::vector<char>> hoard;
             for (;;) hoard.emplace_back(64 << 20, 'x');
         },
         ""},
        {"answers the wrong size",
         [](const std::vector<uint8_t>&) { return std::make_shared<Texture>(3, 3); }, "not readable"},
    };
    OutsideImage::limits.memoryBytes = 256ll << 20;  // the swelling one meets its cap sooner
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        OutsideImage::decoder = c.decoder;
        ExpectRefused(p, c.reason);
    }
    OutsideImage::decoder = nullptr;
    EXPECT_NE(OutsideImage::Load(p), nullptr);
}

// A PNG within the caps whose pixels are a deflate bomb: 6000 x 6000 at 16 bits per channel is
// 288 MB of rows squeezed into a few hundred kilobytes. The real decoder is stopped at the limit.
static std::string DeflateBombPng(int side) {
    auto chunk = [](const char* type, const std::string& data) {
        std::string body = std::string(type, 4) + data;
        uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        auto be = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
        return be(uint32_t(data.size())) + body + be(crc);
    };
    std::string ihdr = {0, 0, char(side >> 8), char(side), 0, 0, char(side >> 8), char(side), 16, 6, 0, 0, 0};
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<Bytef> row(1 + size_t(side) * 8, 0), out(1 << 20);
    std::string idat;
    for (int y = 0; y <= side; ++y) {
        z.next_in = row.data();
        z.avail_in = y < side ? uInt(row.size()) : 0;
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, y < side ? Z_NO_FLUSH : Z_FINISH);
            idat.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) +
           chunk("IEND", "");
}

TEST_F(OutsideImageTest, APngThatTakesTooLongToDecodeIsStoppedAtTheLimit) {
    fs::path p = WriteBytes("bomb.png", DeflateBombPng(6000));
    EXPECT_LT(fs::file_size(p), 1u << 20);
    OutsideImage::limits.timeLimitMs = 100;
    ExpectRefused(p, "took longer than 100 ms");
}

// A JPEG whose EXIF block says "turn 90 degrees clockwise to show" (orientation 6).
static std::string WithOrientation(const std::string& jpeg, char orientation) {
    std::string tiff = std::string("MM\x00\x2A\x00\x00\x00\x08", 8) + std::string("\x00\x01", 2) +
                       std::string("\x01\x12\x00\x03\x00\x00\x00\x01\x00", 9) + orientation +
                       std::string("\x00\x00", 2) + std::string(4, '\0');
    std::string body = std::string("Exif\0\0", 6) + tiff;
    size_t length = body.size() + 2;
    std::string app1 = std::string("\xFF\xE1", 2) + char(length >> 8) + char(length) + body;
    return jpeg.substr(0, 2) + app1 + jpeg.substr(2);
}

TEST_F(OutsideImageTest, PhotosStandAsTheirExifOrientationSays) {
    std::string jpg = Read(WriteHalves("sideways.jpg", 64, 32));
    struct Case {
        char orientation;
        int width;
        bool redAtTop, redAtLeft;
    } cases[] = {{1, 64, false, true}, {3, 64, false, false}, {6, 32, true, false}, {8, 32, false, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.orientation));
        auto t = OutsideImage::Load(WriteBytes("turned.jpg", WithOrientation(jpg, c.orientation)));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), c.width);
        EXPECT_EQ(t->width() * t->height(), 64 * 32);
        if (c.width == 32) {
            EXPECT_EQ(IsRed(t->GetPixel(16, 4)), c.redAtTop);
            EXPECT_EQ(IsGreen(t->GetPixel(16, 60)), c.redAtTop);
        } else {
            EXPECT_EQ(IsRed(t->GetPixel(4, 16)), c.redAtLeft);
        }
    }
}
