/*
 * Calls GetHtmlFromUri against a loopback HTTP server to fix which statuses count as an answer and
 * how much of the body comes back. The server runs on its own thread, and the fixture installs
 * local platform services for the length of each test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "GameStateFixture.h"
#include "core/MainController.h"
#include "platform/PlatformServices.h"

namespace {

// Answers /status/<code> with that status and a 100-character body.
class StatusServer {
public:
    StatusServer() {
        // The change from 'a' to 'b' at 50 makes the cut visible: 80 characters are 50 of the
        // first and 30 of the second.
        _server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content(std::string(50, 'a') + std::string(50, 'b'), "text/html");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StatusServer() {
        // Stopping comes first, since join() waits for the listening loop to end.
        _server.stop();
        _thread.join();
    }
    std::string Url(int status) const {
        return "http://127.0.0.1:" + std::to_string(_port) + "/status/" + std::to_string(status);
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

class HtmlProbeTest : public test::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        platform::Platform::Install(platform::PlatformServices::CreateLocal({}));
    }
    void TearDown() override {
        platform::Platform::Uninstall();
        GameStateFixture::TearDown();
    }
    StatusServer server;
};

TEST_F(HtmlProbeTest, ReturnsTheStartOfTheBodyOnlyForStatuses200To298) {
    const std::string first80 = std::string(50, 'a') + std::string(30, 'b');
    EXPECT_EQ(MainController::GetHtmlFromUri(server.Url(200)), first80);
    EXPECT_EQ(MainController::GetHtmlFromUri(server.Url(298)), first80);
    // 299 is already outside the accepted range, although it is a 2xx status.
    EXPECT_EQ(MainController::GetHtmlFromUri(server.Url(299)), "");
    EXPECT_EQ(MainController::GetHtmlFromUri(server.Url(404)), "");
    // Unusable addresses and other schemes give empty text, not an exception.
    EXPECT_EQ(MainController::GetHtmlFromUri("not a url"), "");
    EXPECT_EQ(MainController::GetHtmlFromUri("file:///etc/passwd"), "");
}

}  // namespace
