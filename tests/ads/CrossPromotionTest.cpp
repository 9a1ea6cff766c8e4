/*
 * Runs the cross-promotion fetch from end to end against a local HTTPS server: a manager downloads
 * a caption and a picture for a link on a worker thread, and the link's tile shows once both have
 * arrived. The tests step frames by hand until the manager stops fetching, then look at the tile,
 * the link's failed flag and the addresses passed to the browser. A table of spoiled links covers
 * the ways a fetch can fail. Two tests at the end need no server and check how the link list is
 * parsed.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ads/LoadCp.h"
#include "ads/cpManager.h"
#include "dev/LocalPromoServer.h"
#include "platform/core/Assets.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/device/Browser.h"
#include "platform/input/InputFixture.h"
#include "platform/input/TestDriver.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneShell.h"

namespace fs = std::filesystem;

namespace {

// Returns the file's raw bytes. A file that cannot be opened gives an empty string and no error.
std::string SpriteBytes(const std::string& sprite) {
    std::ifstream in(Assets::Root() / "Sprites" / (sprite + ".png"), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A server on 127.0.0.1 with its own certificate, and a tile for link 0 in a scene of its own.
class CrossPromotionTest : public InputFixture {
  public:
    void SetUp() override {
        InputFixture::SetUp();
#ifdef __EMSCRIPTEN__
        // This returns from SetUp, so nothing below is prepared. TearDown still runs and has to
        // cope with a null server and no socket.
        GTEST_SKIP() << "the local server is a child process, and node runs none";
#endif
        // The process id keeps parallel runs apart. A parameterised test's name contains a slash,
        // as in "LeavesTheTileHiddenWithoutBlockingAFrame/serverDown", so the path can be nested
        // and needs create_directories.
        dir = fs::temp_directory_path() / ("gloop-cp-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Statics outlive a test, so the manager and the browser's list are reset before each one.
        cpManager::instance = nullptr;
        // With launching off, an opened address is only recorded in Browser::opened, where the
        // tests look for it.
        Browser::launchEnabled = false;
        Browser::opened.clear();
        server = std::make_unique<LocalPromoServer>(dir / "server");
        ASSERT_TRUE(server->Running()) << server->Problem();
        server->Serve("slime.txt", "Slime Painter");
        server->Serve("slime.png", SpriteBytes("ModePainter"));
    }
    void TearDown() override {
        // The scene goes down before the queue is cleared; in the other order, anything queued
        // during shutdown would be left for the next test.
        Engine::Shutdown();
        MainThreadQueue::Clear();
        cpManager::instance = nullptr;
        // Still -1 unless the test opened the silent listener.
        if (slowSocket >= 0) ::close(slowSocket);
        server.reset();
        fs::remove_all(dir);
        InputFixture::TearDown();
    }
    // Needs a running server, which supplies both download addresses. Link is not fetched here; it
    // is the address a tap should open.
    cpManager::Links GoodLink() const {
        return {.name = "painter",
                .TextUrl = server->Url("slime.txt"),
                .ImageUrl = server->Url("slime.png"),
                .Link = "https://127.0.0.1/painter"};
    }
    // The manager with one link and the tile showing it; it starts fetching at the first frame.
    void Build(const cpManager::Links& link) {
        GameObject* o = GameObject::Create("cpManager");
        manager = o->AddComponent<cpManager>();
        manager->_links = {link};
        // The server uses a certificate of its own, so the manager is given that file to check it
        // against.
        manager->limits.caFile = server->CertificateFile().string();
        manager->limits.connectTimeoutMs = 1000;
        // Short limits let a silent server fail well inside the 10 s that RunUntilFetched allows.
        manager->limits.totalTimeoutMs = 1500;
        // 64 << 10 is 65536 bytes. The served picture has to fit in it, while the oversized case
        // must not.
        manager->limits.maxBodyBytes = 64u << 10;
        // Lies inside the test's folder, so it starts empty for each test but is shared by two
        // Build calls in the same test. The offline test depends on that.
        manager->cacheFolder = dir / "cache";
        tile = CrossPromotionTile(SceneKit::SceneCanvas(), "Promo", 0, {0, 0});
    }
    // Runs frames until the manager has heard back about every link (at most 10 s).
    int RunUntilFetched() {
        int frames = 0;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The frame comes before the check because fetching starts at the first frame; checking
        // first would end the loop at once.
        do {
            Engine::Frame();
            ++frames;
            // Gives the worker time to run and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (manager->Fetching() && std::chrono::steady_clock::now() < until);
        // Two more frames let the tile take up the results. They are not part of the returned
        // count.
        Engine::RunFrames(2);
        return frames;
    }
    bool TileShown() const {
        return tile->tile->activeSelf();
    }

    fs::path dir;
    std::unique_ptr<LocalPromoServer> server;
    // The scene owns both the manager and the tile, so these pointers are stale after
    // Engine::Shutdown until Build sets them again.
    cpManager* manager = nullptr;
    LoadCp* tile = nullptr;
    int slowSocket = -1;
};

TEST_F(CrossPromotionTest, ALinkFromTheServerFillsItsTileAndATapOpensItsAddress) {
    Build(GoodLink());
    EXPECT_FALSE(TileShown());  // hidden until both parts are here
    RunUntilFetched();
    ASSERT_TRUE(TileShown());
    // Stops the test here on null, since the next check reads through the pointer.
    ASSERT_NE(tile->picture->texture, nullptr);
    EXPECT_LE(std::max(tile->picture->texture->width(), tile->picture->texture->height()),
              cpManager::kMaxImageSide);
    EXPECT_EQ(tile->caption->text, "Slime Painter");
    ASSERT_TRUE(TestDriver::TapObject("PromoTile"));
    TestDriver::RunFrames(2);
    EXPECT_EQ(Browser::opened, std::vector<std::string>{"https://127.0.0.1/painter"});
}

TEST_F(CrossPromotionTest, AfterOneGoodFetchTheTileShowsWithTheServerGone) {
    Build(GoodLink());
    RunUntilFetched();
    ASSERT_TRUE(TileShown());
    // Taken while the server is still up, since GoodLink asks it for addresses, and the second run
    // must use the same ones as the first.
    cpManager::Links link = GoodLink();
    Engine::Shutdown();  // a new run, offline
    cpManager::instance = nullptr;
    server.reset();
    // Build reads a certificate path from the server, so one has to exist. It serves neither of
    // the link's files.
    server = std::make_unique<LocalPromoServer>(dir / "other");  // for its certificate only
    Build(link);
    RunUntilFetched();
    EXPECT_TRUE(TileShown());
    EXPECT_EQ(tile->caption->text, "Slime Painter");
}

TEST_F(CrossPromotionTest, ASecondFetchAfterTheFirstEndedRunsAgainOnTheSameManager) {
    Build(GoodLink());
    RunUntilFetched();
    ASSERT_FALSE(manager->Fetching());
    manager->StartFetching();  // the finished worker is joined first, not dropped while joinable
    // Fetching has to be true as soon as the call returns, before any frame runs.
    EXPECT_TRUE(manager->Fetching());
    RunUntilFetched();
    EXPECT_FALSE(manager->Fetching());
    EXPECT_TRUE(TileShown());
}

// A link that goes wrong one way: its tile stays hidden, the failure is logged, play goes on.
struct FailureCase {
    const char* name;
    // Runs before Build, so the server is up but there is no manager yet. It is a plain function
    // pointer, so the lambdas in the table cannot capture anything.
    void (*spoil)(CrossPromotionTest& t, cpManager::Links& link);
};

class CrossPromotionFailureTest : public CrossPromotionTest,
                                  public ::testing::WithParamInterface<FailureCase> {
  public:
    // Points the text at a port where the system completes connections although nobody accepts
    // them. The client gets through and then waits until one of the manager's time limits ends the
    // try.
    void ListenWithoutAnswering(cpManager::Links& link) {
        slowSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, which makes the system pick a free one; getsockname reads it back
        // below.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(slowSocket, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(slowSocket, 4);  // connections are taken, and nothing is ever said
        socklen_t len = sizeof a;
        ::getsockname(slowSocket, reinterpret_cast<sockaddr*>(&a), &len);
        link.TextUrl = "https://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/slime.txt";
    }
};

TEST_P(CrossPromotionFailureTest, LeavesTheTileHiddenWithoutBlockingAFrame) {
    cpManager::Links link = GoodLink();
    GetParam().spoil(*this, link);
    Build(link);
    int frames = RunUntilFetched();
    EXPECT_FALSE(TileShown());
    EXPECT_TRUE(manager->_links[0].failed);
    // One frame runs in any case, so a count of 2 shows that the manager was still fetching after
    // the first frame had returned.
    EXPECT_GE(frames, 2);  // frames went on while the worker was busy
    EXPECT_EQ(Engine::FaultCount(), 0);
    TestDriver::TapObject("PromoTile");  // nothing there to tap
    EXPECT_TRUE(Browser::opened.empty());
}

// Three cases spoil the text and three the picture, so a tile with only one good part has to stay
// hidden either way.
INSTANTIATE_TEST_SUITE_P(
    Ways, CrossPromotionFailureTest,
    ::testing::Values(
        FailureCase{"serverDown",
                    [](CrossPromotionTest&, cpManager::Links& l) {
                        l.TextUrl = "https://127.0.0.1:" + std::to_string(LocalPromoServer::FreePort()) +
                                    "/slime.txt";
                    }},
        FailureCase{"slowServer",
                    [](CrossPromotionTest& t, cpManager::Links& l) {
                        // The cast holds because this table is used only by
                        // CrossPromotionFailureTest, which passes itself as t.
                        static_cast<CrossPromotionFailureTest&>(t).ListenWithoutAnswering(l);
                    }},
        FailureCase{"oversizedBody",
                    [](CrossPromotionTest& t, cpManager::Links& l) {
                        // 200 << 10 is 204800 bytes, about three times the limit of 65536 set in
                        // Build.
                        t.server->Serve("huge.txt", std::string(200u << 10, 'x'));
                        l.TextUrl = t.server->Url("huge.txt");
                    }},
        FailureCase{"brokenImage",
                    [](CrossPromotionTest& t, cpManager::Links& l) {
                        // Starts with the real PNG signature, so a look at the first bytes accepts
                        // it and only decoding can find the fault.
                        t.server->Serve("broken.png", "\x89PNG\r\n\x1a\n but then nothing of the kind");
                        l.ImageUrl = t.server->Url("broken.png");
                    }},
        FailureCase{"missingFile", [](CrossPromotionTest& t,
                                      cpManager::Links& l) { l.ImageUrl = t.server->Url("absent.png"); }},
        FailureCase{"plainHttpLink", [](CrossPromotionTest&,
                                        cpManager::Links& l) { l.ImageUrl = "http://127.0.0.1/slime.png"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrossPromotionLinks, TheLinkListIsReadFromItsFileAndEmptyByDefault) {
    EXPECT_TRUE(cpManager::ReadLinkList(cpManager::LinkListFile()).empty());
    auto file = fs::temp_directory_path() / ("gloop-cp-links-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read. The 7 is not an object and has to be dropped, leaving one link.
    std::ofstream(file) << R"({"links": [{"name": "a", "TextUrl": "https://x/t", "ImageUrl": "https://x/i",
                              "Link": "https://x/l"}, 7]})";
    auto links = cpManager::ReadLinkList(file);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].Link, "https://x/l");
    // Opening the file again empties it first, so nothing of the earlier list is left.
    std::ofstream(file) << "not json";
    EXPECT_TRUE(cpManager::ReadLinkList(file).empty());
    fs::remove(file);
}

// Tries a number, an array and a null where text is expected. The entry itself must stay, with its
// one good field intact.
TEST(CrossPromotionLinks, FieldsOfTheWrongKindReadAsEmptyInsteadOfThrowing) {
    auto links = cpManager::ParseLinkList(
        R"({"links": [{"name": 5, "TextUrl": ["https://x/t"], "ImageUrl": null, "Link": "https://x/l"}]})",
        "test");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].name, "");
    EXPECT_EQ(links[0].TextUrl, "");
    EXPECT_EQ(links[0].ImageUrl, "");
    EXPECT_EQ(links[0].Link, "https://x/l");
}

}  // namespace
