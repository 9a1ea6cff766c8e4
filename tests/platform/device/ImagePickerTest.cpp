// Picking a picture: the answer comes in a later frame on the main thread, from the scripted file,
// the game's own chooser or a dropped file; a cancel answers with nothing.

#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/device/DesktopFileChooser.h"
#include "platform/device/ImagePicker.h"
#include "support/EngineFixture.h"
#include "support/WasmSkip.h"

namespace fs = std::filesystem;

class ImagePickerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The picker's state is static and shared by all tests, so it is reset both before and
        // after each one.
        ImagePicker::Reset();
        dir = fs::temp_directory_path() / ("gloop-picker-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Gloop");
    }
    void TearDown() override {
        ImagePicker::Reset();
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // Starts a pick that records its answer in `answer`.
    void Pick() {
        answer.reset();
        ImagePicker::PickImage("image/*", "", [this](const fs::path& p) { answer = p; });
    }
    // Creates a small file and dates it back by the given seconds, so the order by age does not
    // depend on how fast the files are made.
    fs::path Touch(const fs::path& file, int ageSeconds) {
        std::ofstream(file) << "x";
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
        return file;
    }
    // Has three states: no value while nothing has come, an empty path for a cancel, and otherwise
    // the chosen file.
    std::optional<fs::path> answer;
    fs::path dir;
};

TEST_F(ImagePickerTest, ScriptedAnswerArrivesInTheNextFrameNotInsideTheCall) {
    ImagePicker::scriptedAnswer = "/tmp/cat.png";
    Pick();
    EXPECT_FALSE(answer.has_value());
    Engine::Frame();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "/tmp/cat.png");
    EXPECT_FALSE(ImagePicker::Waiting());
    // Cleared so that a second callback in the next three frames would be noticed.
    answer.reset();
    Engine::RunFrames(3);
    EXPECT_FALSE(answer.has_value());  // one pick, one answer
}

TEST_F(ImagePickerTest, TheGameChooserAnswersOrCancels) {
    std::string shownTitle;
    ImagePicker::showChooser = [&](const std::string& title) { shownTitle = title; };
    Pick();
    EXPECT_EQ(shownTitle, "Choose a photo");  // an empty title gets a readable one
    EXPECT_TRUE(ImagePicker::Waiting());
    Engine::RunFrames(5);
    EXPECT_FALSE(answer.has_value());  // the player is still choosing
    ImagePicker::Choose(dir / "a.jpg");
    Engine::Frame();
    EXPECT_EQ(answer, std::optional<fs::path>(dir / "a.jpg"));

    Pick();
    // A cancel also goes through the callback in a later frame, with an empty path.
    ImagePicker::Cancel();
    Engine::Frame();
    EXPECT_EQ(answer, std::optional<fs::path>(fs::path()));
}

TEST_F(ImagePickerTest, ASecondPickReplacesTheFirstWhichIsAnsweredWithNothing) {
    ImagePicker::showChooser = [](const std::string&) {};
    std::optional<fs::path> first;
    ImagePicker::PickImage("image/*", "", [&](const fs::path& p) { first = p; });
    Pick();
    // No frame has run yet: the first pick is answered inside the second PickImage call.
    EXPECT_EQ(first, std::optional<fs::path>(fs::path()));
    // The choice goes to the pick that is now waiting, the second one.
    ImagePicker::Choose("/tmp/b.png");
    Engine::Frame();
    EXPECT_EQ(answer, std::optional<fs::path>("/tmp/b.png"));
}

TEST_F(ImagePickerTest, ADroppedFileAnswersAWaitingPickOrGoesToTheScene) {
    ImagePicker::showChooser = [](const std::string&) {};
    std::vector<fs::path> unasked;
    ImagePicker::onUnaskedDrop = [&](const fs::path& p) { unasked.push_back(p); };
    Pick();
    ImagePicker::FileDropped("/tmp/dropped.png");
    Engine::Frame();
    EXPECT_EQ(answer, std::optional<fs::path>("/tmp/dropped.png"));
    EXPECT_TRUE(unasked.empty());
    // The pick was answered by the first drop, so nothing is waiting and this file goes straight
    // to onUnaskedDrop, without a frame.
    ImagePicker::FileDropped("/tmp/later.jpg");
    EXPECT_EQ(unasked, std::vector<fs::path>{"/tmp/later.jpg"});
}

TEST_F(ImagePickerTest, WithNoChooserAtAllThePickIsCancelledAndLogged) {
    // No showChooser is installed here, so the pick has nobody to ask. It must still end in an
    // answer, or the caller would wait forever.
    Pick();
    Engine::Frame();
    EXPECT_EQ(answer, std::optional<fs::path>(fs::path()));
    EXPECT_EQ(LoggedCount("no picture chooser"), 1);
}

TEST_F(ImagePickerTest, PicturesOfTheFoldersNewestFirstCappedWithoutSubfolders) {
    SKIP_IN_WASM(
        "node's file layer under wasm keeps file times to the second, so newest-first cannot be told");
    Touch(dir / "old.jpg", 300);
    Touch(dir / "new.PNG", 10);
    Touch(dir / "notes.txt", 5);
    Touch(dir / "Gloop" / "shot.png", 20);
    Touch(dir / "mid.jpeg", 100);
    fs::create_directories(dir / "trip.png");  // a folder named like a picture
    // The folder is listed twice, yet each picture may appear once. By age the order is 10, 20,
    // 100 and 300 seconds; the 5-second text file and the folder trip.png are left out. The shot
    // in Gloop is found only because that folder is named itself.
    std::vector<fs::path> all = ImagePicker::PicturesIn({dir, dir / "Gloop", dir}, 10);
    EXPECT_EQ(all, (std::vector<fs::path>{dir / "new.PNG", dir / "Gloop" / "shot.png", dir / "mid.jpeg",
                                          dir / "old.jpg"}));
    // The folder by itself holds three pictures, so the cap of 2 takes effect.
    EXPECT_EQ(ImagePicker::PicturesIn({dir}, 2).size(), 2u);
    EXPECT_TRUE(ImagePicker::PicturesIn({dir / "missing"}, 10).empty());
}

TEST(DesktopFileChooserTest, PortalUrisBecomeLocalPaths) {
    // An empty path means the URI is refused: another host, another scheme, an escaped NUL or an
    // escape cut short, as in "%2". Escapes are decoded byte by byte, so %C3%A9 becomes the two
    // UTF-8 bytes of one letter.
    struct Case {
        const char* uri;
        const char* path;
    } cases[] = {
        {"file:///home/ann/Pictures/cat.png", "/home/ann/Pictures/cat.png"},
        {"file:///home/ann/My%20Pictures/caf%C3%A9.jpg", "/home/ann/My Pictures/caf\xC3\xA9.jpg"},
        {"file://localhost/tmp/a.png", "/tmp/a.png"},
        {"file://otherhost/tmp/a.png", ""},
        {"https://example.org/a.png", ""},
        {"file:///tmp/a%00.png", ""},
        {"file:///tmp/a%2", ""},
    };
    for (auto& c : cases) EXPECT_EQ(DesktopFileChooser::PathFromUri(c.uri), fs::path(c.path)) << c.uri;
}
