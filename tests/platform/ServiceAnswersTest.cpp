#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/World.h"
#include "platform/CachedImageDownloader.h"
#include "platform/CurlHttpClient.h"
#include "platform/FileSocialSdk.h"
#include "platform/LocalPushMessaging.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/LocalServicesDependencyCheck.h"
#include "platform/SimulatedAdNetwork.h"

namespace {

using platform::FrameThread;

// Every service that answers from its own threads, asked once. The answer must come back on the
// frame loop handed to the call: with two worlds alive, the newest (the "current" one) is not
// necessarily the one that asked.
class ServiceAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearRecent();
    }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }

    // How one service is asked; `answered` is to run on the frame loop of the answer.
    struct Ask {
        const char* service;
        std::function<void(ServiceAnswersTest&, FrameThread, std::function<void()> answered)> ask;
    };

    static std::vector<Ask> Asks() {
        return {
            {"dependency check",
             [](ServiceAnswersTest& t, FrameThread frameThread, std::function<void()> answered) {
                 t.dependencyCheck.CheckAndFixDependenciesAsync(frameThread, [answered](platform::DependencyStatus) { answered(); });
             }},
            {"social SDK initialisation",
             [](ServiceAnswersTest& t, FrameThread frameThread, std::function<void()> answered) {
                 t.social.Initialize(frameThread, answered);
             }},
            {"HTTP GET",
             [](ServiceAnswersTest& t, FrameThread frameThread, std::function<void()> answered) {
                 // A refused address fails without the network, still through the client's thread.
                 t.http.GetAsync("file:///etc/hostname", frameThread, [answered](platform::HttpResponse) { answered(); });
             }},
            {"image download",
             [](ServiceAnswersTest& t, FrameThread frameThread, std::function<void()> answered) {
                 t.images.LoadInto("file:///etc/hostname", false, frameThread,
                                   [answered](bool, const platform::SurfacePtr&) { answered(); });
             }},
            {"remote config defaults",
             [](ServiceAnswersTest& t, FrameThread frameThread, std::function<void()> answered) {
                 t.remoteConfig.SetDefaultsAsync({{"gem_win_level", 10}}, frameThread, answered);
             }},
            {"remote config fetch",
             [](ServiceAnswersTest& t, FrameThread frameThread, std::function<void()> answered) {
                 t.remoteConfig.FetchAsync(std::chrono::seconds(0), frameThread, [answered](platform::FetchTaskOutcome) { answered(); });
             }},
            {"remote config activation",
             [](ServiceAnswersTest& t, FrameThread frameThread, std::function<void()> answered) {
                 t.remoteConfig.ActivateAsync(frameThread, [answered](bool) { answered(); });
             }},
            {"push token",
             [](ServiceAnswersTest& t, FrameThread frameThread, std::function<void()> answered) {
                 t.push.Subscribe(frameThread, [answered](const std::string&) { answered(); }, {});
             }},
            {"ad network, back on the frame loop it was initialised with",
             [](ServiceAnswersTest& t, FrameThread frameThread, std::function<void()> answered) {
                 platform::SimulatedAdNetwork& network = t.ads;
                 network.Initialize(frameThread, [&network, answered] { network.RunOnMainThread(answered); });
             }},
        };
    }

    // Drains both worlds' frame loops, `other` first, until the answer came; true when it came
    // while `asked` was drained. The bound only ends a test that would never pass.
    static bool AnswerArrivesIn(engine::World& asked, engine::World& other, const int& answers) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            other.Dispatcher()->Drain();
            if (answers > 0) return false;
            asked.Dispatcher()->Drain();
            if (answers > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    test::TempDir data;
    platform::CurlHttpClient http;
    platform::LocalServicesDependencyCheck dependencyCheck{data.Path(), false};
    platform::FileSocialSdk social{data.Path()};
    platform::CachedImageDownloader images{http, data.Path() / "cache"};
    platform::LocalRemoteConfigService remoteConfig{"", http, data.Path()};
    platform::LocalPushMessaging push{data.Path(), std::nullopt};
    platform::SimulatedAdNetwork ads{platform::AdNetworkSettings{}, nullptr};
};

TEST_F(ServiceAnswersTest, EachAnswerComesBackOnTheFrameLoopOfTheWorldThatAsked) {
    for (const Ask& ask : Asks()) {
        SCOPED_TRACE(ask.service);
        engine::World asking;
        engine::World newer;  // current from here on
        // Answers run on this thread only, as the frame loops are drained here.
        int answers = 0;
        ask.ask(*this, asking.Dispatcher(), [&answers] { ++answers; });
        EXPECT_TRUE(AnswerArrivesIn(asking, newer, answers));
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(ServiceAnswersTest, AskedWithNoFrameLoopAServiceSaysSoAndNeverAnswers) {
    engine::World world;
    for (const Ask& ask : Asks()) {
        SCOPED_TRACE(ask.service);
        engine::Log::ClearRecent();
        int answers = 0;
        ask.ask(*this, nullptr, [&] { ++answers; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!engine::Log::RecentContains("with no frame loop to answer on") && std::chrono::steady_clock::now() < deadline) {
            world.Dispatcher()->Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(engine::Log::RecentContains("with no frame loop to answer on"));
        world.Dispatcher()->Drain();
        EXPECT_EQ(answers, 0);
    }
}

}  // namespace
