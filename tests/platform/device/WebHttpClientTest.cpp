// The browser's web client, where the page cannot fetch (the desktop, node): every answer still
// arrives on the main thread in a later frame, never inside the call, and says why it failed.

#include <optional>

#include "platform/core/MainThreadQueue.h"
#include "platform/device/WebHttpClient.h"
#include "support/EngineFixture.h"

class WebHttpClientTest : public EngineFixture {
  protected:
    void TearDown() override {
        MainThreadQueue::Clear();
        EngineFixture::TearDown();
    }
    WebHttpClient client;
};

TEST_F(WebHttpClientTest, EachFailureIsAnsweredInALaterFrameWithItsReason) {
    struct Case {
        const char* url;
        const char* why;
    };
    const Case cases[] = {{"http://example.org/links.json", "not an https address"},
                          {"ftp://example.org/x", "not an https address"},
                          {"https://example.org/links.json", "no page to fetch from"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<HttpResponse> answer;
        client.GetAsync(c.url, {}, [&](const HttpResponse& r) { answer = r; });
        EXPECT_FALSE(answer.has_value()) << "never inside the call";
        Engine::Frame();
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->ok);
        EXPECT_EQ(answer->error, c.why);
        EXPECT_EQ(WebHttpClient::WaitingCount(), 0);
    }
    EXPECT_FALSE(client.Get("https://example.org/", {}).ok) << "a browser cannot wait for an answer";
}

TEST_F(WebHttpClientTest, AnAnswerForAFetchNoOneWaitsForIsDropped) {
    HttpResponse late;
    late.ok = true;
    WebHttpClient::Answered(12345, late);
    Engine::Frame();
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0);
}
