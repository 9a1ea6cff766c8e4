// Pictures written as PNG and JPG read back as they were drawn.

#include <unistd.h>

#include <filesystem>

#include "platform/device/ImageWriter.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

// Draws a picture in memory, writes it through ImageWriter and loads it back with Texture::Load to
// compare pixels. SetUp gives each test a fresh 32 x 16 picture, one colour left of x = 16 and
// another right of it, and a temporary directory named after the process id, which TearDown
// removes. Failed writes are judged by their false result and by the lines gathered in logged.
class ImageWriterTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() / ("gloop-images-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        picture = std::make_shared<Texture>(32, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                picture->SetPixel(x, y, x < 16 ? Color{0.9f, 0.2f, 0.5f, 1} : Color{0.1f, 0.6f, 0.9f, 1});
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    fs::path dir;
    std::shared_ptr<Texture> picture;
};

TEST_F(ImageWriterTest, PngIsExactJpgIsClose) {
    picture->opaque = true;
    ASSERT_TRUE(ImageWriter::Write(*picture, dir / "a.png"));
    ASSERT_TRUE(ImageWriter::Write(*picture, dir / "a.JPG"));
    auto png = Texture::Load(dir / "a.png");
    auto jpg = Texture::Load(dir / "a.JPG");
    ASSERT_NE(png, nullptr);
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(png->pixels(), picture->pixels());
    // JPEG is lossy, so the two samples lie 12 pixels from the colour edge, where blending cannot
    // reach the tolerance.
    for (auto [x, y] : {std::pair{4, 8}, {28, 8}}) {
        Color a = jpg->GetPixel(x, y), e = picture->GetPixel(x, y);
        EXPECT_NEAR(a.r, e.r, 0.05f);
        EXPECT_NEAR(a.g, e.g, 0.05f);
        EXPECT_NEAR(a.b, e.b, 0.05f);
    }
    EXPECT_FALSE(fs::exists(dir / "a.png.part"));
}

TEST_F(ImageWriterTest, AlphaIsKeptInPngUnlessThePictureIsOpaque) {
    picture->SetPixel(0, 0, {1, 0, 0, 0.25f});
    ASSERT_TRUE(ImageWriter::WritePng(*picture, dir / "alpha.png"));
    EXPECT_NEAR(Texture::Load(dir / "alpha.png")->GetPixel(0, 0).a, 0.25f, 0.01f);
}

TEST_F(ImageWriterTest, UnknownTypeOrUnwritablePlaceFailsWithALogLine) {
    EXPECT_FALSE(ImageWriter::Write(*picture, dir / "a.bmp"));
    EXPECT_FALSE(ImageWriter::Write(*picture, "/proc/no-such-place/a.png"));
    EXPECT_FALSE(ImageWriter::Write(Texture(0, 0), dir / "empty.png"));
    // One line per refused write: the unknown extension, the missing directory and the picture
    // without pixels.
    EXPECT_EQ(logged.size(), 3u);
}
