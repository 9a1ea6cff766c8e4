// Counting what live pictures hold: a picture counts from its construction, its pixels once decoded.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/device/ImageWriter.h"
#include "platform/render/PictureMemory.h"
#include "platform/render/Texture.h"

namespace fs = std::filesystem;

TEST(PictureMemoryTest, APictureCountsItsPixelsOnceDecodedAndNothingOnceGone) {
    const fs::path dir = fs::temp_directory_path() / ("gloop-picture-memory-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_TRUE(ImageWriter::WritePng(Texture(40, 30), dir / "counted.png"));
    const PictureMemory::Held before = PictureMemory::Now();
    {
        auto lazy = Texture::Load(dir / "counted.png");
        ASSERT_NE(lazy, nullptr);
        PictureMemory::Held loaded = PictureMemory::Now();
        EXPECT_EQ(loaded.pictures, before.pictures + 1);
        EXPECT_EQ(loaded.decoded, before.decoded);
        EXPECT_EQ(loaded.bytes, before.bytes);

        lazy->pixels();
        PictureMemory::Held decoded = PictureMemory::Now();
        EXPECT_EQ(decoded.decoded, before.decoded + 1);
        EXPECT_EQ(decoded.bytes, before.bytes + 40u * 30u * 4u);

        Texture alpha(10, 10, Texture::Format::Alpha8);  // made in code: decoded from the start
        EXPECT_EQ(PictureMemory::Now().bytes, decoded.bytes + 100u);
    }
    const PictureMemory::Held after = PictureMemory::Now();
    EXPECT_EQ(after.pictures, before.pictures);
    EXPECT_EQ(after.bytes, before.bytes);
    fs::remove_all(dir);
}

// Pictures from the game's files that nothing drew lately give their pixels back and decode the same
// again when drawn; pictures drawn lately, and pictures changed in code, keep theirs.
TEST(PictureMemoryTest, UndrawnFilePicturesGiveTheirPixelsBackAndDecodeTheSameAgain) {
    const fs::path dir = fs::temp_directory_path() / ("gloop-picture-forget-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Texture red(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) red.SetPixel(x, y, {1, 0, 0, 1});
    ASSERT_TRUE(ImageWriter::WritePng(red, dir / "red.png"));
    auto unseen = Texture::Load(dir / "red.png"), seen = Texture::Load(dir / "red.png"),
         changed = Texture::Load(dir / "red.png");
    ASSERT_TRUE(unseen && seen && changed);
    for (auto& t : {unseen, seen, changed}) t->pixels();
    changed->SetPixel(0, 0, {0, 0, 1, 1});
    unseen->lastDrawnFrame = 10;
    seen->lastDrawnFrame = 100;
    const unsigned version = unseen->version();

    EXPECT_GE(PictureMemory::ForgetPixelsNotDrawnSince(50), 4u * 4u * 4u);
    EXPECT_FALSE(unseen->decoded());
    EXPECT_EQ(unseen->heldBytes(), 0u);
    EXPECT_TRUE(seen->decoded());
    EXPECT_TRUE(changed->decoded());
    EXPECT_EQ(changed->GetPixel(0, 0), (Color{0, 0, 1, 1}));

    EXPECT_EQ(unseen->GetPixel(2, 2), (Color{1, 0, 0, 1}));  // decoded again, as before
    EXPECT_EQ(unseen->version(), version);                   // the renderer's copy is still good
    fs::remove_all(dir);
}
