// The browser's photo pick, with the test playing the page's part: the chosen file is written,
// the game's gates decide whether the browser decodes it, and the decoded pixels (or the reason
// there are none) are what OutsideImage::Load gives for that file.

#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/device/ImagePicker.h"
#include "platform/device/ImageWriter.h"
#include "platform/device/OutsideImage.h"
#include "platform/render/Texture.h"
#include "platform/web/WebPicker.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

class WebPickerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ImagePicker::Reset();
        dir = fs::temp_directory_path() / ("gloop-webpick-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        Pick();
    }
    // A pick that waits, as it does while the browser's chooser is open.
    void Pick() {
        answer.reset();
        ImagePicker::showChooser = [](const std::string&) {};
        ImagePicker::PickImage("image/*", "", [this](const fs::path& p) { answer = p; });
    }
    void TearDown() override {
        ImagePicker::Reset();
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // A real PNG of `w` x `h` pixels, as the page copies a picked file.
    fs::path Png(const std::string& name, int w, int h) {
        Texture t(w, h);
        fs::path file = dir / name;
        EXPECT_TRUE(ImageWriter::WritePng(t, file));
        return file;
    }
    std::vector<uint8_t> Pixels(int w, int h, uint8_t value) {
        return std::vector<uint8_t>(size_t(w) * h * 4, value);
    }
    std::optional<fs::path> answer;
    fs::path dir;
};

TEST_F(WebPickerTest, ADecodedPictureIsWhatItsFileLoadsAsScaledToTheSizeAsked) {
    fs::path file = Png("photo.png", 400, 200);
    ASSERT_TRUE(WebPicker::FileWritten(file));
    Engine::Frame();
    EXPECT_FALSE(answer.has_value()) << "the pick waits while the browser decodes";
    auto rgba = Pixels(400, 200, 77);
    WebPicker::Decoded(file, 400, 200, rgba.data());
    Engine::Frame();
    ASSERT_EQ(answer, file);
    auto picture = OutsideImage::Load(file, 100);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 100);
    EXPECT_EQ(picture->height(), 50);
    EXPECT_EQ(picture->pixels()[0], 77) << "the browser's pixels, not a decode of the blank file";
}

// Each way a picked file fails answers the pick with it, and its load fails with the reason.
TEST_F(WebPickerTest, AFileThatFailsIsAnsweredAndItsLoadSaysWhy) {
    struct Case {
        const char* name;
        std::function<fs::path()> play;
    };
    const Case cases[] = {
        {"not a picture",
         [&] {
             fs::path f = dir / "notes.png";
             std::ofstream(f) << "just some words";
             EXPECT_FALSE(WebPicker::FileWritten(f)) << "never handed to the browser";
             return f;
         }},
        {"more pixels than the cap",
         [&] {
             fs::path f = Png("huge.png", 1, 1);
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(16);  // the header's width: 0x00FFFFFF
             io.write("\x00\xFF\xFF\xFF", 4);
             io.close();
             EXPECT_FALSE(WebPicker::FileWritten(f));
             return f;
         }},
        {"the browser could not decode it",
         [&] {
             fs::path f = Png("cut.png", 8, 8);
             EXPECT_TRUE(WebPicker::FileWritten(f));
             WebPicker::Decoded(f, 0, 0, nullptr);
             return f;
         }},
        {"too large to read",
         [&] {
             fs::path f = dir / "big.jpg";
             WebPicker::Refused(f, "over 64 MB");
             return f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pick();
        fs::path file = c.play();
        Engine::Frame();
        ASSERT_EQ(answer, file);
        EXPECT_EQ(OutsideImage::Load(file, 100), nullptr);
    }
}

TEST_F(WebPickerTest, ACancelAnswersWithNothingAndANewPickDropsTheLastCopy) {
    WebPicker::Cancelled();
    Engine::Frame();
    ASSERT_EQ(answer, fs::path());

    fs::path first = Png("first.png", 4, 4), second = Png("second.png", 4, 4);
    ASSERT_TRUE(WebPicker::FileWritten(first));
    ASSERT_TRUE(WebPicker::FileWritten(second));
    EXPECT_FALSE(fs::exists(first)) << "only the latest pick's copy stays in memory";
    auto rgba = Pixels(4, 4, 9);
    WebPicker::Decoded(second, 4, 4, rgba.data());
    std::shared_ptr<Texture> picture;
    std::string why;
    EXPECT_FALSE(WebPicker::Answer(first, picture, why)) << "another file is not the browser's";
    EXPECT_TRUE(WebPicker::Answer(second, picture, why));
}
