// Only plain https addresses reach the system's opener.

#include "platform/device/Browser.h"
#include "support/EngineFixture.h"

// Checks that an address must pass Browser::IsSafeUrl before Browser::OpenURL takes it. SetUp
// turns real launching off and empties the static list of opened addresses, so every test starts
// from nothing and reads that list to learn what would have been opened. The tests cover addresses
// that pass, addresses that both calls must refuse without recording anything, and one accepted
// address that is recorded unchanged.
class BrowserTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Browser::launchEnabled = false;
        Browser::opened.clear();
    }
};

TEST_F(BrowserTest, PlainHttpsAddressesPass) {
    // Capital letters in the scheme and host, a port, percent escapes, a query, a fragment and a
    // host without a dot are all accepted.
    for (const char* url :
         {"https://play.example.com/store/apps/details?id=com.gloopgames.gloop", "https://example.com",
          "https://example.com/", "HTTPS://Example.COM/Privacy",
          "https://a-b.example.org:8443/path/to%20page?x=1&y=2#top", "https://localhost/x"}) {
        EXPECT_TRUE(Browser::IsSafeUrl(url)) << url;
    }
}

TEST_F(BrowserTest, HostileAndMalformedAddressesAreRefused) {
    // The elements are std::string so that the one with a NUL keeps its tail. Its length is given
    // by hand: 20 bytes up to the slash, the NUL and "evil" make 25. Built from a plain literal it
    // would stop at the NUL and become an address that passes.
    const std::string cases[] = {
        "javascript:alert(1)",
        "JavaScript://example.com/%0aalert(1)",
        "file:///etc/passwd",
        "data:text/html;base64,PHNjcmlwdD4=",
        "http://example.com",
        "ftp://example.com",
        "-https://example.com",
        "--help",
        " https://example.com",
        "https://example.com ",
        "https://example.com/a b",
        "https://example.com/\n--new-window",
        std::string("https://example.com/\0evil", 25),
        "https://example.com/\x1b[2J",
        "https://example.com/\x7f",
        "https://-example.com",
        "https://.example.com",
        "https://exa..mple.com",
        "https://example.com:0/",
        "https://example.com:99999/",
        "https://example.com:80x/",
        "https://user@evil.example/",
        "https://good.example@evil.example/",
        "https://",
        "https:///path",
        "https://example.com/\"quoted\"",
        "https://example.com/`id`",
        "https://example.com/$(id)\\",
        "https://ex\xC3\xA4mple.com/",
        "https://example.com/" + std::string(3000, 'a'),
        "",
    };
    for (const auto& url : cases) {
        EXPECT_FALSE(Browser::IsSafeUrl(url)) << url;
        EXPECT_FALSE(Browser::OpenURL(url)) << url;
    }
    // Checked once after the loop: a single refused address that was still recorded would show
    // here.
    EXPECT_TRUE(Browser::opened.empty());
}

TEST_F(BrowserTest, OpenRecordsCheckedAddressesAndLaunchesNothingInTests) {
    EXPECT_TRUE(Browser::OpenURL("https://example.com/privacy"));
    ASSERT_EQ(Browser::opened.size(), 1u);
    EXPECT_EQ(Browser::opened[0], "https://example.com/privacy");
}
