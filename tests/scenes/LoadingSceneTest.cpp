/*
 * Runs the loading scene against the two things it waits for, the scene data and the remote
 * configuration, and lets each of them finish first in one test. A local HTTP server on its own
 * thread holds back the configuration until the test releases it, so the order is fixed and not
 * left to chance. The launch options carry the server's address, so they are filled in before the
 * game is launched. Progress is then read from the controller and from its widgets, and delays are
 * measured on the world's clock.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "../core/StartupFixture.h"
#include "core/GameInfo.h"
#include "scenes/LoadingController.h"

namespace {

// A remote-configuration server that answers only once the test lets it.
class HeldConfigServer {
public:
    // The port is bound before the thread starts, so Url() has the real port number as soon as the
    // constructor returns. The last wait keeps a test from launching the game before the server is
    // running.
    HeldConfigServer() {
        _server.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            while (!_released) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            response.set_content(R"({"gem_win_level": "20"})", "application/json");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The release comes first: a request still held would otherwise loop on in its handler, and
    // the server thread could not be joined. The thread must be joined before its std::thread
    // member is destroyed, or the program terminates.
    ~HeldConfigServer() {
        Release();
        _server.stop();
        _thread.join();
    }
    void Release() { _released = true; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config"; }

private:
    // Set on the test's thread and read in the server's handler, hence atomic.
    std::atomic<bool> _released{false};
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

class LoadingSceneTest : public test::StartupFixture {
protected:
    LoadingController* Loading() const { return world->FindObjectOfType<LoadingController>(); }
    // The controller can exist before it has written its first text, so both are checked.
    bool LoadingStarted() const { return Loading() != nullptr && !Loading()->LoadingText().empty(); }
};

TEST_F(LoadingSceneTest, SceneDataLoadedFirstHoldsTheBarAtFullUntilTheFetchIsDone) {
    HeldConfigServer server;
    platform::PlatformOptions options;
    options.remoteConfigSource = server.Url();
    Launch(options);
    ASSERT_TRUE(StepUntil([&] { return LoadingStarted(); }));
    EXPECT_FALSE(GameInfo::TimeLoadingStart.IsMinValue());
    world->StepSeconds(1.0);  // far longer than the scene data needs
    ASSERT_TRUE(InScene("Loading"));
    EXPECT_EQ(Loading()->LoadingText(), "100%");
    EXPECT_FLOAT_EQ(Loading()->SliderValue(), 1.0f);
    // The widgets on screen show the same.
    ASSERT_TRUE(Loading()->sliderBar && Loading()->loadingText);
    EXPECT_TRUE(Loading()->sliderBar->GetNode().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Loading()->sliderBar->value(), 1.0f);
    EXPECT_EQ(Loading()->loadingText->text(), "100%");
    EXPECT_FALSE(FetchDone());

    server.Release();
    ASSERT_TRUE(StepUntil([&] { return FetchDone(); }));
    // Taken after the fetch is seen as done, so the limit below covers only the controller's own
    // reaction.
    double flagSetAt = world->Now();
    ASSERT_TRUE(StepUntil([&] { return InGame(); }));
    // One loop pass: at most a 0.1 s wait and a few frames.
    EXPECT_LE(world->Now() - flagSetAt, 0.2);
    EXPECT_EQ(ConfigGame::GemWinLevel, 20);
}

TEST_F(LoadingSceneTest, FetchDoneFirstActivatesTheGameOnceTheDataReachesItsMark) {
    // Both switches are set before Launch, since the hub is created during it.
    ConfigGame::EnableRemoteConfig = false;  // the flag is raised as the hub is created
    ConfigGame::EnableServices = false;
    Launch();
    ASSERT_TRUE(StepUntil([&] { return LoadingStarted(); }));
    EXPECT_TRUE(FetchDone());
    double loadingAt = world->Now();
    ASSERT_TRUE(StepUntil([&] { return InGame(); }));
    // The first pass after the data reached 0.9: one 0.1 s wait and a few frames.
    EXPECT_LE(world->Now() - loadingAt, 0.25);
}

TEST(LoadingPercent, IsAWholeNumberWithAPercentSign) {
    EXPECT_EQ(LoadingController::PercentText(0), "0%");
    // 0.454 makes 45.4 percent and 0.3333333 makes 33.3; the fraction is left out of the text.
    EXPECT_EQ(LoadingController::PercentText(0.454f), "45%");
    EXPECT_EQ(LoadingController::PercentText(0.3333333f), "33%");
    EXPECT_EQ(LoadingController::PercentText(1), "100%");
}

}  // namespace
