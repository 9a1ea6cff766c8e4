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
