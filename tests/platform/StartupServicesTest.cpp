/*
 * Exercises the local implementations of the startup services: the dependency check, push
 * messaging, vibration and the installed set as a whole. The asynchronous requests take the
 * world's dispatcher and answer later, so the tests make the call and then pump until their
 * captured variables are filled. Data goes to a temporary directory, which also lets a second
 * service object on the same directory play the next start of the app. Results are read from
 * callbacks, recent log lines or the analytics file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

#include "FramePump.h"
#include "LocalHttpServer.h"
#include "OutletLines.h"
#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/LocalPushMessaging.h"
#include "platform/LocalServicesDependencyCheck.h"
#include "platform/PlatformServices.h"
#include "platform/SdlVibration.h"

namespace {

using namespace std::chrono_literals;
using platform::DependencyStatus;

class StartupServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        // The tests search the recent log lines, so lines left by an earlier test have to go
        // first.
        engine::Log::ClearRecent();
    }

    // Turns the asynchronous check into a plain return value. The answer may not come during the
    // call itself, hence the check that status is still empty; after a timeout the failed
    // expectation is recorded and UnavailableOther is returned.
    DependencyStatus Check(platform::IServicesDependencyCheck& check) {
        std::optional<DependencyStatus> status;
        check.CheckAndFixDependenciesAsync(_world.Dispatcher(), [&](DependencyStatus result) { status = result; });
        EXPECT_FALSE(status.has_value());
        EXPECT_TRUE(test::PumpUntil([&] { return status.has_value(); }));
        return status.value_or(DependencyStatus::UnavailableOther);
    }

    // Answers from the services' threads arrive on this world's frame thread; it goes last.
    engine::World _world;
    test::TempDir _data;
};

TEST_F(StartupServicesTest, DependencyCheckReportsAvailableUnlessSwitchedOffOrUnwritable) {
    // The directory does not exist yet, and the check has to create it.
    platform::LocalServicesDependencyCheck available(_data.Path() / "nested", false);
    EXPECT_EQ(Check(available), DependencyStatus::Available);
    EXPECT_TRUE(std::filesystem::is_directory(_data.Path() / "nested"));

    platform::LocalServicesDependencyCheck switchedOff(_data.Path(), true);
    EXPECT_EQ(Check(switchedOff), DependencyStatus::UnavailableDisabled);
    EXPECT_EQ(platform::DependencyStatusName(DependencyStatus::UnavailableDisabled), "UnavailableDisabled");

    // A regular file stands where a directory is needed, so nothing can be created below it,
    // whatever rights the test runs with.
    std::ofstream(_data.Path() / "a-file") << "x";
    platform::LocalServicesDependencyCheck unwritable(_data.Path() / "a-file" / "data", false);
    EXPECT_EQ(Check(unwritable), DependencyStatus::UnavailableOther);
}

TEST_F(StartupServicesTest, PushTokenIsStableAcrossStartsAndTheMessageArrivesOnce) {
    std::vector<std::string> tokens;
    std::vector<platform::PushMessage> messages;
    {
        platform::LocalPushMessaging push(_data.Path(), std::string("Come back for today's puzzle"));
        push.Subscribe(_world.Dispatcher(), [&](const std::string& token) { tokens.push_back(token); },
                       [&](const platform::PushMessage& message) { messages.push_back(message); });
        ASSERT_TRUE(test::PumpUntil([&] { return !tokens.empty() && !messages.empty(); }));
        EXPECT_EQ(messages[0].body, "Come back for today's puzzle");
        EXPECT_FALSE(messages[0].from.empty());
        EXPECT_EQ(tokens[0].size(), 64u);

        // A later subscriber gets the token, not the message again.
        std::vector<std::string> laterTokens;
        int laterMessages = 0;
        push.Subscribe(_world.Dispatcher(), [&](const std::string& token) { laterTokens.push_back(token); },
                       [&](const platform::PushMessage&) { ++laterMessages; });
        ASSERT_TRUE(test::PumpUntil([&] { return !laterTokens.empty(); }));
        // The condition never holds, so this just pumps for 20 ms, in which a repeated message
        // would be noticed.
        test::PumpUntil([] { return false; }, 20ms);
        EXPECT_EQ(laterTokens[0], tokens[0]);
        EXPECT_EQ(laterMessages, 0);
        EXPECT_EQ(messages.size(), 1u);
    }
    // Next start: same device token, and no message unless one is configured.
    platform::LocalPushMessaging push(_data.Path(), std::nullopt);
    std::vector<std::string> restartTokens;
    int restartMessages = 0;
    const auto id = push.Subscribe(_world.Dispatcher(), [&](const std::string& token) { restartTokens.push_back(token); },
                                   [&](const platform::PushMessage&) { ++restartMessages; });
    ASSERT_TRUE(test::PumpUntil([&] { return !restartTokens.empty(); }));
    EXPECT_EQ(restartTokens[0], tokens[0]);
    EXPECT_EQ(restartMessages, 0);
    // The handlers refer to locals declared after push, which are destroyed before it, so the
    // subscription ends first.
    push.Unsubscribe(id);
}

TEST_F(StartupServicesTest, AMessageWaitsForTheFirstSubscriber) {
    platform::LocalPushMessaging push(_data.Path(), std::string("hello"));
    test::PumpUntil([] { return false; }, 50ms);  // registration finishes with nobody listening
    std::vector<std::string> bodies;
    // The token handler is left empty, which a subscriber may do when only messages matter to it.
    push.Subscribe(_world.Dispatcher(), {}, [&](const platform::PushMessage& message) { bodies.push_back(message.body); });
    ASSERT_TRUE(test::PumpUntil([&] { return !bodies.empty(); }));
    EXPECT_EQ(bodies, std::vector<std::string>{"hello"});
}

TEST_F(StartupServicesTest, VibrationWithoutAHapticDeviceIsALogLine) {
    platform::SdlVibration vibration;
    // A length of 0 must leave no log line. It is checked first because the line of the 40 ms call
    // would match the same search.
    vibration.Vibrate(0);
    EXPECT_FALSE(engine::Log::RecentContains("Vibrate"));
    vibration.Vibrate(40);
    EXPECT_TRUE(engine::Log::RecentContains("Vibrate 40 ms"));
}

TEST_F(StartupServicesTest, TheInstalledLocalServicesRunEndToEnd) {
    test::TempDir cache;
    // Both directories are set before the services are created, so that their files land in the
    // temporary ones; the test later reads analytics.jsonl from there.
    engine::Paths::SetDataDir(_data.Path());
    engine::Paths::SetCacheDir(cache.Path());
    platform::PlatformOptions options;
    options.pushMessage = "pushed";
    options.remoteConfigMinimumFetchInterval = 30s;
    platform::Platform::Install(platform::PlatformServices::CreateLocal(options));
    platform::PlatformServices& services = platform::Platform::Services();

    std::optional<DependencyStatus> status;
    services.dependencyCheck->CheckAndFixDependenciesAsync(_world.Dispatcher(), [&](DependencyStatus result) { status = result; });
    std::optional<platform::FetchTaskOutcome> fetched;
    services.remoteConfig->FetchAsync(0s, _world.Dispatcher(), [&](platform::FetchTaskOutcome outcome) { fetched = outcome; });
    std::string body;
    services.pushMessaging->Subscribe(_world.Dispatcher(), {}, [&](const platform::PushMessage& message) { body = message.body; });
    // The three requests are independent and may answer in any order, so one wait covers them all.
    ASSERT_TRUE(test::PumpUntil([&] { return status && fetched && !body.empty(); }));
    EXPECT_EQ(*status, DependencyStatus::Available);
    EXPECT_EQ(*fetched, platform::FetchTaskOutcome::Failed);  // no source: offline
    EXPECT_EQ(services.remoteConfig->MinimumFetchInterval(), 30s);
    EXPECT_EQ(body, "pushed");
    services.analytics->LogEvent("loading_start");

    platform::Platform::Uninstall();  // flushes the outlets
    engine::Paths::Reset();
    const auto lines = test::ReadJsonLines(_data.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "loading_start");
}

TEST_F(StartupServicesTest, ShutdownDoesNotWaitForARemoteSourceThatNeverAnswers) {
    test::LocalHttpServer server;
    // The server keeps the answer back for up to 60 s, far longer than the 5 s allowed for the
    // shutdown below, so waiting for the reply can't meet the limit.
    server.HoldUntilReleased("/config", "{}", 60s);
    server.Start();
    engine::Paths::SetDataDir(_data.Path());
    platform::PlatformOptions options;
    options.remoteConfigSource = server.Url("/config");
    platform::Platform::Install(platform::PlatformServices::CreateLocal(options));
    platform::Platform::Services().remoteConfig->FetchAsync(0s, _world.Dispatcher(), [](platform::FetchTaskOutcome) {});
    while (server.Requests() == 0) std::this_thread::sleep_for(1ms);

    // The loop above has seen the request reach the server, so the shutdown meets a fetch that is
    // really under way.
    const auto start = std::chrono::steady_clock::now();
    platform::Platform::Uninstall();
    // Without the cancel this waits for the 10 s fetch timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    engine::Paths::Reset();
    server.Stop();
    // The word aborted shows that the fetch was cut short instead of running into its timeout.
    EXPECT_TRUE(engine::Log::RecentContains("Remote config fetch failed: network error: aborted"));
}

}  // namespace
