/*
 * Checks the HTTP client against a local server, both its blocking Get and its GetAsync, whose
 * answer arrives through the world's dispatcher. The /slow route stays unanswered until the test
 * releases it, so timeouts, cancellation and destruction can be tried on a transfer that is surely
 * still open. A response counts as completed when the server answered, whatever the status;
 * otherwise the status is 0 or the error text says what went wrong.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "FramePump.h"
#include "LocalHttpServer.h"
#include "engine/Log.h"
#include "platform/CurlHttpClient.h"

namespace {

using namespace std::chrono_literals;

class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        _server.Http().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello there", "text/plain");
        });
        // The client has to follow this redirect itself, as /moved is expected to end with status
        // 200 and the body of /hello.
        _server.Http().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        _server.HoldUntilReleased("/slow", "late");
        _server.Start();
    }
    void TearDown() override { _server.Stop(); }

    // Answers from the services' threads arrive on this world's frame thread; it goes last.
    engine::World _world;
    test::LocalHttpServer _server;
    platform::CurlHttpClient _client;
};

TEST_F(CurlHttpClientTest, BlockingGetReportsStatusAndBody) {
    struct Case {
        std::string path;
        long status;
        std::string body;
    };
    // A 404 is a completed exchange without an error text, but not a success. Its body is left
    // unchecked because the server chooses it.
    for (const Case& c : {Case{"/hello", 200, "hello there"}, Case{"/moved", 200, "hello there"},
                          Case{"/missing", 404, ""}}) {
        SCOPED_TRACE(c.path);
        const platform::HttpResponse response = _client.Get(_server.Url(c.path));
        EXPECT_EQ(response.status, c.status);
        EXPECT_TRUE(response.Completed());
        EXPECT_EQ(response.IsSuccess(), c.status == 200);
        if (c.status == 200) {
            EXPECT_EQ(response.body, c.body);
        }
        EXPECT_TRUE(response.error.empty()) << response.error;
    }
}

TEST_F(CurlHttpClientTest, ASlowServerTimesOutWithAnError) {
    // The route is never released in this test, so only the 150 ms limit can end the call.
    const platform::HttpResponse response = _client.Get(_server.Url("/slow"), 150ms);
    EXPECT_FALSE(response.Completed());
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(CurlHttpClientTest, OnlyHttpAddressesAreFetched) {
    // Besides other schemes, the list has an address with no scheme, an empty one, one with no
    // host and one with a space before the host. Each must fail with an error text and without a
    // request.
    for (const std::string& url : std::vector<std::string>{"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1:" +
                                      std::to_string(_server.Port()) + "/hello",
                                  "127.0.0.1/hello", "", "http://", "http:// 127.0.0.1/"}) {
        SCOPED_TRACE(url);
        const platform::HttpResponse response = _client.Get(url);
        EXPECT_FALSE(response.Completed());
        EXPECT_FALSE(response.error.empty());
    }
    EXPECT_EQ(_server.Requests(), 0);
}

TEST_F(CurlHttpClientTest, AsyncGetReturnsAtOnceAndAnswersOnTheFrameThread) {
    std::optional<platform::HttpResponse> answer;
    std::thread::id answeredOn;
    _client.GetAsync(_server.Url("/slow"), _world.Dispatcher(), [&](platform::HttpResponse response) {
        // This runs inside PumpUntil's drain, so the local variables are written by the test's own
        // thread and need no lock.
        answer = std::move(response);
        answeredOn = std::this_thread::get_id();
    });
    // The server holds the request: the call came back without waiting for it.
    EXPECT_FALSE(test::PumpUntil([&] { return answer.has_value(); }, 50ms));
    _server.ReleaseHeld();
    ASSERT_TRUE(test::PumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "late");
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(CurlHttpClientTest, DestroyingTheClientAbortsATransferInFlight) {
    auto client = std::make_unique<platform::CurlHttpClient>();
    std::optional<platform::HttpResponse> answer;
    // The 60 s limit is far longer than the test should take, so the transfer must be ended by the
    // client's destruction and not by a timeout.
    client->GetAsync(_server.Url("/slow"), _world.Dispatcher(), [&](platform::HttpResponse response) { answer = std::move(response); }, 60s);
    while (_server.Requests() == 0) std::this_thread::sleep_for(1ms);
    client.reset();  // returns without the server ever answering
    // The aborted transfer still delivers its answer through the dispatcher, although the client
    // no longer exists.
    ASSERT_TRUE(test::PumpUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->Completed());
    EXPECT_NE(answer->error.find("abort"), std::string::npos) << answer->error;
}

TEST_F(CurlHttpClientTest, CancelAllEndsASilentTransferAndLaterOnesFailWithoutTheNetwork) {
    std::optional<platform::HttpResponse> answer;
    // Get blocks its caller, so it needs a thread of its own while this one cancels it. The answer
    // may be read only after the join.
    std::thread waiting([&] { answer = _client.Get(_server.Url("/slow"), 60s); });
    while (_server.Requests() == 0) std::this_thread::sleep_for(1ms);
    _client.CancelAll();
    waiting.join();  // returns though the server never answered
    ASSERT_TRUE(answer);
    EXPECT_NE(answer->error.find("aborted"), std::string::npos) << answer->error;
    const int requests = _server.Requests();
    // Cancelling is lasting: a later call to a working route fails the same way, and the unchanged
    // request count shows that it never reached the server.
    EXPECT_NE(_client.Get(_server.Url("/hello")).error.find("aborted"), std::string::npos);
    EXPECT_EQ(_server.Requests(), requests);
}

}  // namespace
