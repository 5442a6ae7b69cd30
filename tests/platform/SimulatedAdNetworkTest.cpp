/*
 * Checks a simulated ad network, from parsing its settings to loading, showing and closing ads.
 * Load results and ad events arrive on the network's own threads, so the tests attach a locked
 * recorder to an ad and poll with PumpUntil until the wanted event is in it. A shown ad appears as
 * an overlay in an engine world that the tests step by hand, which lets them measure countdowns in
 * frames. Handlers go on before LoadAd, and Show follows once the ad reports that it is loaded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FramePump.h"
#include "TestDirs.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "platform/FullScreenAdOverlay.h"
#include "platform/INetworkReachability.h"
#include "platform/OfflineReachability.h"
#include "platform/SimulatedAdNetwork.h"

namespace {

using platform::AdFormatSettings;
using platform::AdNetworkSettings;

AdNetworkSettings Instant() {
    AdNetworkSettings settings;
    settings.initializationMs = 0;
    // The list holds pointers because a braced list of the settings themselves would hold copies,
    // and the assignment has to reach the members of settings.
    for (auto* f : {&settings.banner, &settings.interstitial, &settings.rewarded, &settings.rewardedInterstitial}) {
        *f = AdFormatSettings{1, 0, 0, 0, 0};
    }
    // These two waits stay above zero so that there is a before and an after to test. The frame
    // counts further down fit steps of a sixtieth of a second: 0.5 s is then 30 frames and 1 s is
    // 60.
    settings.interstitialCloseAfterSeconds = 0.5;
    settings.rewardedSeconds = 1;
    settings.eventDelayMs = 0;
    return settings;
}

// What one ad object reported, and from which threads.
struct Report {
    std::mutex mutex;
    std::vector<std::string> events;
    std::set<std::thread::id> threads;
    // Runs inside the handler, on whichever thread raised the event, so the id stored here is that
    // thread's.
    void Add(const std::string& event) {
        std::lock_guard lock(mutex);
        events.push_back(event);
        threads.insert(std::this_thread::get_id());
    }
    // Hands out a copy made under the lock, so callers can walk it while network threads add
    // further events.
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex);
        return events;
    }
    // Takes no lock of its own: Events() locks the same mutex, and a std::mutex can't be locked
    // twice by one thread.
    bool Has(const std::string& event) {
        auto all = Events();
        return std::find(all.begin(), all.end(), event) != all.end();
    }
};

// Works for any ad type that has these four events. The handlers keep a reference to the report,
// so it must outlive the last event. A failure is stored with its code, for example code 3 as
// "failed 3".
template <class Ad>
void Watch(Ad& ad, Report& report) {
    ad.OnAdLoaded += [&report] { report.Add("loaded"); };
    ad.OnAdFailedToLoad += [&report](const platform::AdError& error) { report.Add("failed " + std::to_string(error.code)); };
    ad.OnAdOpening += [&report] { report.Add("opening"); };
    ad.OnAdClosed += [&report] { report.Add("closed"); };
}

class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    // The frame thread the network's answers go to.
    engine::World world;

    // Loads `count` interstitials one after the other; the outcome of each.
    static std::vector<std::string> Outcomes(platform::SimulatedAdNetwork& network, int count) {
        std::vector<std::string> outcomes;
        for (int i = 0; i < count; ++i) {
            // Each load gets a fresh ad and starts after the one before has answered, so two
            // networks with the same seed go through their random choices in the same order.
            auto ad = network.CreateInterstitialAd("unit");
            Report report;
            Watch(*ad, report);
            ad->LoadAd({});
            // EXPECT rather than ASSERT, since a fatal gtest assertion returns without a value and
            // can't be used in a function that returns a vector.
            EXPECT_TRUE(test::PumpUntil([&] { return !report.Events().empty(); }));
            outcomes.push_back(report.Events().front());
        }
        return outcomes;
    }
};

TEST_F(SimulatedAdNetworkTest, SettingsFilesOverrideTheDefaultsAndBadOnesAreRefused) {
    std::string error;
    auto read = AdNetworkSettings::FromJsonText(
        R"({"seed": 5, "rewarded_seconds": 3, "auto_close_after_seconds": 0,
            "formats": {"rewarded": {"fill_rate": 0.5, "latency_ms": 900}}})",
        error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, 5u);
    EXPECT_EQ(read->rewardedSeconds, 3);
    // The member is optional and 0 is a real value: an unset optional would compare unequal to
    // 0.0, so this tells a configured zero from the unset default checked below.
    EXPECT_EQ(read->autoCloseAfterSeconds, 0.0);
    EXPECT_EQ(read->rewarded.fillRate, 0.5);
    EXPECT_EQ(read->rewarded.latencyMs, 900);
    EXPECT_EQ(read->rewarded.jitterMs, AdNetworkSettings{}.rewarded.jitterMs) << "unnamed members keep their defaults";
    EXPECT_EQ(read->interstitial.fillRate, AdNetworkSettings{}.interstitial.fillRate);
    EXPECT_FALSE(AdNetworkSettings{}.autoCloseAfterSeconds);

    for (const char* bad : {"[]", "not json", R"({"seed": -1})", R"({"formats": []})",
                            R"({"formats": {"banner": {"fill_rate": 1.5}}})",
                            R"({"formats": {"interstitial": {"latency_ms": "slow"}}})", R"({"rewarded_seconds": -2})"}) {
        // Emptied for each case, otherwise the text of the case before could satisfy the check for
        // a message.
        error.clear();
        EXPECT_FALSE(AdNetworkSettings::FromJsonText(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // A member nothing reads would quietly keep the default its writer meant to replace.
    const std::pair<const char*, const char*> unread[] = {
        {R"({"formats": {"interstitial": {"fil_rate": 0.5}}})", "\"formats.interstitial.fil_rate\" is not a setting"},
        {R"({"sead": 3})", "\"sead\" is not a setting"},
        {R"({"formats": {"video": {"fill_rate": 1}}})", "\"formats.video\" is not a setting"},
        {R"({"formats": {"interstitial": {"present_failure_rate": 0.1}}})", "only the rewarded interstitial has a present step"},
        {R"({"formats": {"rewarded": {"present_failure_rate": 0}}})", "only the rewarded interstitial has a present step"},
        {R"({"formats": {"banner": {"present_failure_rate": 0.1}}})", "only the rewarded interstitial has a present step"},
    };
    for (const auto& [bad, reason] : unread) {
        error.clear();
        EXPECT_FALSE(AdNetworkSettings::FromJsonText(bad, error)) << bad;
        EXPECT_NE(error.find(reason), std::string::npos) << bad << ": " << error;
    }
    EXPECT_TRUE(AdNetworkSettings::FromJsonText(R"({"formats": {"rewarded_interstitial": {"present_failure_rate": 0.5}}})",
                                                error))
        << error;
    // Nests 60000 arrays. A parser that recursed without a limit could exhaust the stack here, so
    // the depth limit has to stop it with a message of its own.
    EXPECT_FALSE(AdNetworkSettings::FromJsonText("{\"a\":" + std::string(60000, '[') + "}", error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
    test::TempDir dir;
    EXPECT_FALSE(AdNetworkSettings::Load(dir.Path() / "missing.json", error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so Load
    // has to recognise the file type instead of just opening and reading.
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo.json").c_str(), 0600), 0);
    EXPECT_FALSE(AdNetworkSettings::Load(dir.Path() / "fifo.json", error));  // returns at once
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST_F(SimulatedAdNetworkTest, TheSameSeedGivesTheSameOutcomesAndEventsComeFromTheNetworksThreads) {
    AdNetworkSettings settings = Instant();
    // Mixed odds, so that 24 loads contain successes as well as failures; if all of them
    // succeeded, equal lists would prove nothing about the seed.
    settings.interstitial = AdFormatSettings{0.5, 1, 1, 0.2, 0};
    platform::SimulatedAdNetwork first(settings, nullptr);
    platform::SimulatedAdNetwork second(settings, nullptr);
    auto a = Outcomes(first, 24);
    EXPECT_EQ(a, Outcomes(second, 24));
    EXPECT_NE(std::count(a.begin(), a.end(), "loaded"), 0);
    EXPECT_NE(std::count(a.begin(), a.end(), "failed 3"), 0) << "no fill";
    settings.seed += 1;
    platform::SimulatedAdNetwork other(settings, nullptr);
    EXPECT_NE(a, Outcomes(other, 24));

    // Completions and events arrive off the calling thread, on more than one thread.
    std::set<std::thread::id> threads;
    std::vector<std::shared_ptr<platform::IRewardedAd>> ads;
    // Held by pointer because a Report contains a mutex and can't be moved, and because the
    // handlers refer to its address while this vector grows.
    std::vector<std::unique_ptr<Report>> reports;
    for (int i = 0; i < 40; ++i) {
        ads.push_back(first.CreateRewardedAd("unit"));
        reports.push_back(std::make_unique<Report>());
        Watch(*ads.back(), *reports.back());
        // A handler that takes a while leaves the next completions to the other threads.
        ads.back()->OnAdLoaded += [] { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
        ads.back()->LoadAd({});
    }
    for (auto& report : reports) {
        ASSERT_TRUE(test::PumpUntil([&] { return !report->Events().empty(); }));
        threads.insert(report->threads.begin(), report->threads.end());
    }
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_GT(threads.size(), 1u);

    // initThread is a plain variable: it is written before this flag is set and read after the
    // flag is seen, and the atomic orders the two.
    std::atomic<bool> initialised{false};
    std::thread::id initThread;
    first.Initialize(world.Dispatcher(), [&] {
        initThread = std::this_thread::get_id();
        initialised = true;
    });
    ASSERT_TRUE(test::PumpUntil([&] { return initialised.load(); }));
    EXPECT_NE(initThread, std::this_thread::get_id());
    EXPECT_TRUE(first.IsInitialized());
}

TEST_F(SimulatedAdNetworkTest, AnOfflineDeviceGetsNetworkErrorsAndASupersededLoadStaysSilent) {
    platform::OfflineReachability offline;
    platform::SimulatedAdNetwork network(Instant(), &offline);
    EXPECT_EQ(Outcomes(network, 3), std::vector<std::string>(3, "failed 2"));

    std::string error;
    std::atomic<bool> done{false};
    // A failed load reports through the same callback, with a null ad and a text. The text is
    // stored before done is set, since the test thread reads it once done is true.
    network.LoadRewardedInterstitialAd("unit", {}, [&](std::shared_ptr<platform::IRewardedInterstitialAd> ad, std::string e) {
        EXPECT_EQ(ad, nullptr);
        error = e;
        done = true;
    });
    ASSERT_TRUE(test::PumpUntil([&] { return done.load(); }));
    EXPECT_NE(error.find("Network error"), std::string::npos);

    AdNetworkSettings slow = Instant();
    // Leaves 30 ms in which the second LoadAd and the Destroy below get in before the answers.
    slow.interstitial.latencyMs = 30;
    platform::SimulatedAdNetwork online(slow, nullptr);
    auto ad = online.CreateInterstitialAd("unit");
    Report report;
    Watch(*ad, report);
    ad->LoadAd({});
    ad->LoadAd({});
    auto dropped = online.CreateInterstitialAd("unit");
    Report droppedReport;
    Watch(*dropped, droppedReport);
    dropped->LoadAd({});
    dropped->Destroy();
    ASSERT_TRUE(test::PumpUntil([&] { return ad->IsLoaded(); }));
    // Twice the latency, so that a late answer to the replaced load or to the destroyed ad would
    // have time to show up in the reports.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(report.Events(), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(droppedReport.Events().empty());
    EXPECT_FALSE(dropped->IsLoaded());
}

class AdOverlayTest : public SimulatedAdNetworkTest {
protected:
    // Looked up afresh on each call, because closing takes the overlay out of the world; null
    // means that no ad is on screen.
    platform::FullScreenAdOverlay* Overlay() { return world.FindObjectOfType<platform::FullScreenAdOverlay>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
};

TEST_F(AdOverlayTest, AnInterstitialOffersItsCloseButtonOnlyAfterItsWait) {
    platform::SimulatedAdNetwork network(Instant(), nullptr);
    auto ad = network.CreateInterstitialAd("unit");
    Report report;
    Watch(*ad, report);
    ad->LoadAd({});
    ASSERT_TRUE(test::PumpUntil([&] { return ad->IsLoaded(); }));
    ad->Show(world);
    EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
    // The network's threads raise the events: "opening" is out before the close can be pressed.
    ASSERT_TRUE(test::PumpUntil([&] { return report.Has("opening"); }));
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Overlay()->IsCloseShown());
    EXPECT_FALSE(Overlay()->CloseButton()->GetNode().ActiveInHierarchy());
    // Called directly, past the hidden button: the overlay itself has to ignore a close during the
    // wait. The ten frames after it are about 0.17 s of the 0.5 s, and the 25 further down bring
    // the total to about 0.58 s.
    Overlay()->Close();
    Frames(10);
    ASSERT_NE(Overlay(), nullptr) << "no close before the wait";

    Frames(25);
    EXPECT_TRUE(Overlay()->IsCloseShown());
    EXPECT_TRUE(Overlay()->CloseButton()->GetNode().ActiveInHierarchy());
    Overlay()->CloseButton()->Press();
    Frames(2);
    EXPECT_EQ(Overlay(), nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return report.Has("closed"); }));
    EXPECT_EQ(report.Events(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdOverlayTest, ARewardedVideoRewardsAtTheEndOfItsCountdownAndNotWhenClosedEarly) {
    platform::SimulatedAdNetwork network(Instant(), nullptr);
    for (bool watchToTheEnd : {false, true}) {
        SCOPED_TRACE(watchToTheEnd ? "watched" : "closed early");
        auto ad = network.CreateRewardedAd("unit");
        Report report;
        Watch(*ad, report);
        ad->OnUserEarnedReward += [&report](const platform::AdReward&) { report.Add("earned"); };
        ad->LoadAd({});
        ASSERT_TRUE(test::PumpUntil([&] { return ad->IsLoaded(); }));
        ad->Show(world);
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_TRUE(Overlay()->IsCloseShown()) << "a rewarded ad can be closed at any time";
        // 66 frames are about 1.1 s and outlast the 1 s countdown, while 30 stop halfway.
        Frames(watchToTheEnd ? 66 : 30);
        EXPECT_EQ(Overlay()->HasGrantedReward(), watchToTheEnd);
        Overlay()->CloseButton()->Press();
        Frames(2);
        // "earned" and "closed" leave on different network threads, in either order.
        if (watchToTheEnd) {
            EXPECT_TRUE(test::PumpUntil([&] { return report.Has("closed") && report.Has("earned"); }));
        } else {
            ASSERT_TRUE(test::PumpUntil([&] { return report.Has("closed"); }));
            // An absent event can't be waited for, so a short pause gives a wrong reward time to
            // arrive before the check.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_FALSE(report.Has("earned"));
        }
    }
}

TEST_F(AdOverlayTest, HeadlessAdsCloseThemselvesAfterTheirTime) {
    AdNetworkSettings settings = Instant();
    settings.autoCloseAfterSeconds = 0.25;
    platform::SimulatedAdNetwork network(settings, nullptr);
    auto ad = network.CreateRewardedAd("unit");
    Report report;
    Watch(*ad, report);
    ad->OnUserEarnedReward += [&report](const platform::AdReward&) { report.Add("earned"); };
    ad->LoadAd({});
    ASSERT_TRUE(test::PumpUntil([&] { return ad->IsLoaded(); }));
    ad->Show(world);
    // Nothing presses the button here. The limit counts from the end of the 1 s video: 60 frames
    // are still before 1.25 s, which is 75 frames, and the 80 reached below are after it.
    Frames(60);
    ASSERT_NE(Overlay(), nullptr) << "still playing";
    Frames(20);
    EXPECT_EQ(Overlay(), nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return report.Has("closed") && report.Has("earned"); }));
}

}  // namespace
