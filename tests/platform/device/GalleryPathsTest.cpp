// Where the gallery keeps pictures, and which names it lets into an album.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/device/GalleryPaths.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

// A raw name and what SafeName must make of it, with "Picture" as the fallback.
struct NameCase {
    const char* text;
    const char* safe;
};

class SafeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeNameTest, KeepsOnlyOnePlainPathComponent) {
    EXPECT_EQ(GalleryPaths::SafeName(GetParam().text, "Picture"), GetParam().safe);
}

// Separators and control characters are dropped, then dots and spaces at the ends:
// "../../etc/passwd" loses its slashes, then its leading dots, and leaves "etcpasswd". Dots inside
// a name stay, as in "a..b", and so do UTF-8 letters. When nothing is left the fallback is used.
INSTANTIATE_TEST_SUITE_P(Names, SafeNameTest,
                         ::testing::Values(NameCase{"Slime2024-03-05_14-07-09", "Slime2024-03-05_14-07-09"},
                                           NameCase{"My Slimes", "My Slimes"}, NameCase{"..", "Picture"},
                                           NameCase{".", "Picture"}, NameCase{"", "Picture"},
                                           NameCase{"../../etc/passwd", "etcpasswd"},
                                           NameCase{"a\\..\\b", "a..b"}, NameCase{"/abs", "abs"},
                                           NameCase{"tab\there\nline\x7f", "tabhereline"},
                                           NameCase{" .hidden. ", "hidden"},
                                           NameCase{"Schleim \xc3\xa4", "Schleim \xc3\xa4"}));

TEST(GalleryPathsTest, LongNamesAreCutWithoutSplittingACharacter) {
    std::string longName;
    // 150 letters of two bytes make 300 bytes, well over the limit of 200.
    for (int i = 0; i < 150; ++i) longName += "\xc3\xa4";  // 300 bytes of two-byte letters
    std::string safe = GalleryPaths::SafeName(longName, "Picture");
    EXPECT_LE(safe.size(), 200u);
    // Every letter takes two bytes, so an odd size would mean that the last one was cut in half.
    EXPECT_EQ(safe.size() % 2, 0u);
    // The four extra bytes are ".png": the limit applies to the stem, so cutting a long name never
    // costs it its extension.
    EXPECT_EQ(GalleryPaths::SafeFileName(longName + ".png", PictureFormat::Png).size(), safe.size() + 4);
}

struct FileNameCase {
    const char* name;
    PictureFormat format;
    const char* safe;
};

class SafeFileNameTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(SafeFileNameTest, EndsInTheFormatsExtension) {
    EXPECT_EQ(GalleryPaths::SafeFileName(GetParam().name, GetParam().format), GetParam().safe);
}

// An extension that fits the format is normalised, so ".PNG" becomes ".png" and ".jpeg" becomes
// ".jpg". One of another format counts as part of the name, giving "Slime.png.jpg". The stem is
// cleaned by itself, so "../.png" has none left and becomes "Picture.png".
INSTANTIATE_TEST_SUITE_P(Names, SafeFileNameTest,
                         ::testing::Values(FileNameCase{"Slime2024-03-05_14-07-09.png", PictureFormat::Png,
                                                        "Slime2024-03-05_14-07-09.png"},
                                           FileNameCase{"Slime.PNG", PictureFormat::Png, "Slime.png"},
                                           FileNameCase{"Slime.jpeg", PictureFormat::Jpg, "Slime.jpg"},
                                           FileNameCase{"Slime", PictureFormat::Jpg, "Slime.jpg"},
                                           FileNameCase{"Slime.png", PictureFormat::Jpg, "Slime.png.jpg"},
                                           FileNameCase{"../.png", PictureFormat::Png, "Picture.png"},
                                           FileNameCase{"../../up.png", PictureFormat::Png, "up.png"}));

// Number 1 means the name is free and leaves it unchanged. Higher numbers go before the last dot
// only, so "Slime.b.jpg" keeps its ".b".
TEST(GalleryPathsTest, TakenNamesAreNumberedBeforeTheExtension) {
    EXPECT_EQ(GalleryPaths::Numbered("Slime.png", 1), "Slime.png");
    EXPECT_EQ(GalleryPaths::Numbered("Slime.png", 2), "Slime-2.png");
    EXPECT_EQ(GalleryPaths::Numbered("Slime.b.jpg", 12), "Slime.b-12.jpg");
}

struct UserDirsCase {
    const char* text;
    const char* folder;  // "" when the file names no usable folder
};

class UserDirsTest : public ::testing::TestWithParam<UserDirsCase> {};

// "/home/pat" is what $HOME stands for in the text.
TEST_P(UserDirsTest, ReadsThePicturesEntry) {
    EXPECT_EQ(GalleryPaths::ParseUserDirs(GetParam().text, "/home/pat"), fs::path(GetParam().folder));
}

// Usable entries are absolute or start with $HOME/, and the final line break may be missing. An
// entry gives no folder if it names the home folder itself, is relative, uses another variable
// such as $HOMEX or lacks its closing quote.
INSTANTIATE_TEST_SUITE_P(
    Files, UserDirsTest,
    ::testing::Values(
        UserDirsCase{"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/pat/Pictures"},
        UserDirsCase{"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                     "/home/pat/Bilder"},
        UserDirsCase{"XDG_PICTURES_DIR=\"/data/photos\"", "/data/photos"},
        UserDirsCase{"XDG_PICTURES_DIR=\"$HOME/\"", ""}, UserDirsCase{"XDG_PICTURES_DIR=\"$HOME\"", ""},
        UserDirsCase{"XDG_PICTURES_DIR=\"photos\"", ""}, UserDirsCase{"XDG_PICTURES_DIR=\"$HOMEX\"", ""},
        UserDirsCase{"XDG_PICTURES_DIR=\"$HOME/Pictures", ""}, UserDirsCase{"", ""}));

// The real lookup, with HOME and XDG_CONFIG_HOME pointed at a temporary folder.
class PicturesFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gloop-pictures-" + std::to_string(::getpid()));
        fs::create_directories(dir / "config");
        // Only variables that were set are saved, and as copies, because setenv below may
        // invalidate what getenv returned.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            if (const char* v = std::getenv(name)) saved[name] = v;
        setenv("HOME", dir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        // The override is static and would win over the lookup under test, so one left by another
        // test is cleared.
        GalleryPaths::SetPicturesFolder({});
    }
    void TearDown() override {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            // A variable missing from saved was not set before and is removed again, not left
            // empty.
            if (saved.count(name))
                setenv(name, saved[name].c_str(), 1);
            else
                unsetenv(name);
        }
        GalleryPaths::SetPicturesFolder({});
        fs::remove_all(dir);
    }
    fs::path dir;
    std::map<std::string, std::string> saved;
};

TEST_F(PicturesFolderTest, UserDirsFileThenPicturesInHomeThenTheOverride) {
    EXPECT_EQ(GalleryPaths::PicturesFolder(), dir / "Pictures");
    // Written after the first lookup, so the next call must read the file afresh and not repeat an
    // earlier result.
    std::ofstream(dir / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    EXPECT_EQ(GalleryPaths::PicturesFolder(), dir / "Fotos");
    EXPECT_EQ(GalleryPaths::AlbumFolder("../Gloop"), dir / "Fotos" / "Gloop");
    // The override wins although the user-dirs file is still there.
    GalleryPaths::SetPicturesFolder(dir / "elsewhere");
    // An empty album name falls back to "Gloop".
    EXPECT_EQ(GalleryPaths::AlbumFolder(""), dir / "elsewhere" / "Gloop");
}
