// The game program end to end: a headless run writes its last frame; without a display a windowed
// run says so in one line and points to --headless.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/Texture.h"
#include "support/WasmSkip.h"

namespace fs = std::filesystem;

// Starts the built game as a child process and judges it from outside, by its exit code, its
// stderr and the files it leaves. Each test gets a temporary folder, named by process id so that
// parallel runs stay apart, which holds the preferences, the captured stderr and any screenshot,
// and is deleted afterwards. Run() joins environment, options and redirections into one shell
// command, waits for it and reads stderr back.
class ApplicationRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SKIP_IN_WASM("it runs the game program in a child process; wasm has no processes");
        dir = fs::temp_directory_path() / ("gloop-app-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game with `env` and `args`; returns its exit code, stderr in `err`.
    int Run(const std::string& env, const std::string& args, std::string& err) {
        fs::path errFile = dir / "stderr.txt";
        // The env program changes variables for the child alone, and can unset them with -u.
        // Preferences always go into the test's folder, and the quotes keep paths with spaces
        // whole.
        std::string cmd = "env " + env + " '" + std::string(GLOOP_BINARY) + "' --prefs '" +
                          (dir / "prefs.json").string() + "' " + args + " 2> '" + errFile.string() +
                          "' > /dev/null";
        int status = std::system(cmd.c_str());
        std::ifstream in(errFile);
        err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A command that did not exit normally gives -1, which matches none of the codes the tests
        // expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path dir;
};

TEST_F(ApplicationRunTest, HeadlessFramesWriteAScreenshotOfTheRequestedSize) {
    std::string err;
    fs::path shot = dir / "shot.png";
    ASSERT_EQ(
        Run("SDL_AUDIODRIVER=dummy",
            "--headless --scene Demo --size 300x500 --frames 3 --screenshot '" + shot.string() + "'", err),
        0)
        << err;
    auto frame = Texture::Load(shot);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), 300);
    EXPECT_EQ(frame->height(), 500);
    // Not a blank picture: the demo scene shows many colours, and its purple title at the top.
    Color first = frame->GetPixel(0, 0);
    // Every fifth pixel both ways gives 60 by 100, or 6000, samples; over 400 must differ from the
    // corner. The title's purple is counted in the top 100 rows only.
    int different = 0, title = 0;
    for (int y = 0; y < 500; y += 5)
        for (int x = 0; x < 300; x += 5) {
            Color c = frame->GetPixel(x, y);
            different += !(c == first);
            title += y < 100 && c.r > 0.4f && c.r < 0.7f && c.g < 0.4f && c.b > 0.45f && c.b < 0.75f;
        }
    EXPECT_GT(different, 400);
    EXPECT_GT(title, 10);
}

TEST_F(ApplicationRunTest, WindowedRunWithoutADisplayFailsWithOneHelpfulLine) {
    std::string err;
    // Both display variables are unset and the X11 driver is forced, so no window can open even on
    // a desktop machine.
    int code = Run("-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "--frames 1", err);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(ApplicationRunTest, PrefsNamingAFolderIsRefusedInOneLineAndTheFolderKept) {
    // Run() passes this same path as --prefs, so the game finds a folder where it expects its
    // file.
    fs::create_directory(dir / "prefs.json");
    std::ofstream(dir / "prefs.json" / "keep.txt") << "mine";
    std::string err;
    EXPECT_EQ(Run("SDL_AUDIODRIVER=dummy", "--headless --frames 1 --scene Demo", err), 2);
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json" / "keep.txt"));
    // No file whose name continues prefs.json with a dot, such as a temporary or backup copy, may
    // be left beside the folder.
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("prefs.json."), std::string::npos) << e.path();
}

TEST_F(ApplicationRunTest, UnknownSceneIsAnErrorNotACrash) {
    std::string err;
    EXPECT_EQ(Run("SDL_AUDIODRIVER=dummy", "--headless --frames 1 --scene NoSuchScene", err), 2);
    EXPECT_NE(err.find("NoSuchScene"), std::string::npos);
}
