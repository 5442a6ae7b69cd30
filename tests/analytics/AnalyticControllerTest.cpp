/*
 * Sends events through AnalyticController into two recording outlets, one for analytics and one
 * for the social SDK, and compares what arrives as text. The fixture installs the outlets as
 * platform services, builds a hub with the controller under it and fixes the active day and
 * session that many events carry. Tests then change one condition at a time, such as the analytics
 * switch, the hub's services flag, the SDK's readiness or a throwing outlet, and check which
 * outlet hears the event and whether a debug line is printed. A table of operations lets two tests
 * run the same calls with analytics off and on.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "../core/GameStateFixture.h"
#include "analytics/AnalyticController.h"
#include "core/MainController.h"
#include "engine/World.h"
#include "platform/PlatformServices.h"

namespace {

// Formats with the controller's own Describe, so a change to its layout, such as "{a : b}", alters
// the expected strings throughout these tests.
std::string Text(const platform::EventParams& params) { return AnalyticController::Describe(params); }

// Records an event as its name, a space and the described parameters. An event without parameters
// still ends in "{}".
struct RecordingAnalytics : platform::IAnalyticsService {
    using IAnalyticsService::LogEvent;
    // This override would hide the base's other LogEvent overloads, so the using declaration above
    // keeps them callable on this type.
    void LogEvent(const std::string& eventName, const platform::EventParams& params) override {
        // Throws before recording, so a failed event leaves no entry in the list.
        if (fail) throw std::runtime_error("outlet down");
        events.push_back(eventName + " " + Text(params));
    }
    void Flush() override {}
    std::vector<std::string> events;
    bool fail = false;
};

// Records the value to sum and the parameters too, since the social calls differ from the
// analytics ones in both.
struct RecordingSocial : platform::ISocialSdk {
    // Answers within the call and ignores the frame thread, so no frame has to run before the SDK
    // counts as initialized.
    void Initialize(platform::FrameThread, std::function<void()> onInitialized) override {
        initialized = true;
        if (onInitialized) onInitialized();
    }
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override {}
    // Three characters of the number are enough: 1 becomes "1.000000" and is cut to "1.0". A
    // missing map is written as "(no map)" to tell it from an empty one, which would read "{}".
    void LogAppEvent(const std::string& eventName, double valueToSum,
                     const std::optional<platform::EventParams>& params) override {
        events.push_back(eventName + " " + std::to_string(valueToSum).substr(0, 3) + " " +
                         (params ? Text(*params) : "(no map)"));
    }
    void Flush() override {}
    std::vector<std::string> events;
    // Ready from the start, because these tests run no start-up that would call Initialize.
    bool initialized = true;
};

// The analytics controller under a hub whose services flag the test sets; no frame runs, so the
// hub's start-up stays out of the way.
class AnalyticControllerTest : public test::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        auto services = std::make_unique<platform::PlatformServices>();
        auto analyticsOutlet = std::make_unique<RecordingAnalytics>();
        auto socialOutlet = std::make_unique<RecordingSocial>();
        // Plain pointers are taken before the owners are moved away. Moving a unique_ptr leaves
        // the object where it is, so they stay valid for as long as the installed services live.
        analytics = analyticsOutlet.get();
        social = socialOutlet.get();
        services->analytics = std::move(analyticsOutlet);
        services->socialSdk = std::move(socialOutlet);
        // The services go in before the world and its components exist, so whatever a component
        // looks up while being added finds the recording outlets.
        platform::Platform::Install(std::move(services));

        world = std::make_unique<engine::World>();
        engine::Node& hubNode = world->ActiveScene().CreateRoot("MainController");
        hub = &hubNode.AddComponent<MainController>();
        controller = &hubNode.CreateChild("Analytics").AddComponent<AnalyticController>();
        // Set by hand, as start-up does not run here; without it the analytics outlet hears
        // nothing.
        hub->IsServicesInitialized = true;
        auto& save = DataManager::Instance().SaveGameData;
        // Day and session get different values, so swapped parameters would show in the expected
        // strings.
        save.UserActiveDay = 2;
        save.UserActiveSession = 7;
        // Drops lines logged during set-up, so a search of the log sees just what the test caused.
        engine::Log::ClearRecent();
    }
    void TearDown() override {
        // The world goes first, so components are destroyed while the services are still
        // installed. Uninstalling then ends the life of the outlets that the two plain pointers
        // refer to.
        world.reset();
        platform::Platform::Uninstall();
        GameStateFixture::TearDown();
    }
    // Looks for the prefix shared by the debug lines, whatever event they describe.
    bool DebugLinePrinted() const { return engine::Log::RecentContains("[<color=orange>Analytics</color>]"); }

    RecordingAnalytics* analytics = nullptr;
    RecordingSocial* social = nullptr;
    std::unique_ptr<engine::World> world;
    MainController* hub = nullptr;
    AnalyticController* controller = nullptr;
};

// Every operation of the controller once.
const std::vector<std::pair<const char*, std::function<void(AnalyticController&)>>> EVERY_OPERATION = {
    {"plain", [](AnalyticController& a) { a.LogEvent("rate_not_now"); }},
    {"int", [](AnalyticController& a) { a.LogEvent("rate_show", "rate_position", 4); }},
    {"double", [](AnalyticController& a) { a.LogEvent("e", "p", 0.5); }},
    {"text", [](AnalyticController& a) { a.LogEvent("e", "p", std::string("v")); }},
    {"map", [](AnalyticController& a) { a.LogEvent("e", AnalyticController::TextParams{{"a", "b"}}); }},
    {"level start", [](AnalyticController& a) { a.LogLevelStart(3); }},
    {"level end", [](AnalyticController& a) { a.LogLevelEnd(3, 2); }},
    {"show video", [](AnalyticController& a) { a.LogShowVideoAd(); }},
    {"show reward inter", [](AnalyticController& a) { a.LogShowRewardInterAd(); }},
    {"watch video", [](AnalyticController& a) { a.LogWatchVideoAd("Gem", "Hint"); }},
    {"video load", [](AnalyticController& a) { a.LogVideoAdLoad(true); }},
    {"reward inter load", [](AnalyticController& a) { a.LogRewardInterAdLoad(false); }},
    {"inter load", [](AnalyticController& a) { a.LogAdInterLoad("next_level", true); }},
    {"spend", [](AnalyticController& a) { a.LogEconomySpend("Hint", "Gem", 250); }},
    {"earn", [](AnalyticController& a) { a.LogEconomyEarn("Init", "Gem", 250); }},
    {"user active", [](AnalyticController& a) { a.LogGeneralUserActive(1, 2); }},
    {"campaign", [](AnalyticController& a) { a.LogCampaignEvent("campaign_complete_level_5"); }},
    {"cross video show", [](AnalyticController& a) { a.LogCrossAdVideoShow("com.x"); }},
    {"cross video click", [](AnalyticController& a) { a.LogCrossAdVideoClick("com.x"); }},
    {"cross scroll click", [](AnalyticController& a) { a.LogCrossScrollClick("com.x"); }},
    {"social step", [](AnalyticController& a) { a.SocialLogEvent("e"); }},
};

TEST_F(AnalyticControllerTest, WithAnalyticsOffNoOperationReachesAnOutletOrTheLog) {
    ConfigGame::EnableAnalytics = false;
    for (const auto& [name, operation] : EVERY_OPERATION) {
        SCOPED_TRACE(name);
        operation(*controller);
    }
    // Checked once after the loop: a single event from any of the operations would leave a list
    // non-empty.
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(social->events.empty());
    EXPECT_FALSE(DebugLinePrinted());
}

TEST_F(AnalyticControllerTest, EveryOperationReachesBothOutletsWithItsParameters) {
    // Ad events that take no position argument carry this one, so "AddGem" appears in the show and
    // load events, while the watched video reports the "Hint" it was given.
    controller->AdVideoPositionName = "AddGem";
    for (const auto& [name, operation] : EVERY_OPERATION) operation(*controller);
    // Comparing the whole list also catches a missing, doubled or reordered event. Argument order
    // differs from output order in places: LogWatchVideoAd("Gem", "Hint") takes the type first but
    // sends the position first. general_user_active reports its arguments 1 and 2, not the saved
    // day 2 and session 7.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{
                                     "rate_not_now {}",
                                     "rate_show {rate_position : 4}",
                                     "e {p : 0.5}",
                                     "e {p : v}",
                                     "e {a : b}",
                                     "level_start {level_name : 3; day : 2; session : 7}",
                                     "level_end {level_name : 3; draw_times : 2; day : 2; session : 7}",
                                     "ad_video_show {ad_video_position : AddGem}",
                                     "ad_inter_reward_show {ad_inter_reward_position : AddGem}",
                                     "ad_video_reward {ad_video_position : Hint; ad_video_rewardType : Gem}",
                                     "ad_video_load_success {ad_video_position : AddGem}",
                                     "ad_inter_reward_load_failed {ad_inter_reward_position : AddGem}",
                                     "ad_inter_load_success {ad_inter_position : next_level}",
                                     "economy_spend {economy_spend_position : Hint; economy_spend_type : Gem; "
                                     "economy_spend_value : 250; day : 2; session : 7}",
                                     "economy_earn {economy_earn_position : Init; economy_earn_type : Gem; "
                                     "economy_earn_value : 250; day : 2; session : 7}",
                                     "general_user_active {day : 1; session : 2}",
                                     "campaign_complete_level_5 {day : 2; session : 7}",
                                     "cross_video_show {cross_video_package : com.x; cross_video_position : WinUI}",
                                     "cross_video_click {cross_video_package : com.x; cross_video_position : WinUI}",
                                     "cross_icon_click {cross_icon_package : com.x; cross_icon_position : popup_setting}",
                                 }));
    // The table has 21 operations. The last one, SocialLogEvent, goes to the social outlet alone,
    // which gives 20 analytics events against 21 social ones.
    ASSERT_EQ(social->events.size(), analytics->events.size() + 1);
    // The plain form sends no parameter map at all; the value to sum is always 1.
    EXPECT_EQ(social->events[0], "rate_not_now 1.0 (no map)");
    EXPECT_EQ(social->events[1], "rate_show 1.0 {rate_position : 4}");
    // The last entry comes from the direct social step, which sends no map either.
    EXPECT_EQ(social->events.back(), "e 1.0 (no map)");
}

TEST_F(AnalyticControllerTest, RewardEventsFollowTheKindOfAdAndTheLastPosition) {
    controller->AdVideoPositionName = "ClaimMore";
    controller->LogVideoAdLoad(false);
    // From here a watched ad is reported as a rewarded interstitial, with another event name and
    // other parameter names. The load event above was logged before the switch and so keeps its
    // video form.
    controller->IsRewardUseInterAd = true;
    controller->LogWatchVideoAd("Gem", "ClaimMore");
    EXPECT_EQ(analytics->events, (std::vector<std::string>{
                                     "ad_video_load_failed {ad_video_position : ClaimMore}",
                                     "ad_inter_reward_rewarded {ad_inter_reward_position : ClaimMore; "
                                     "ad_inter_reward_type : Gem}",
                                 }));
}

TEST_F(AnalyticControllerTest, WithoutServicesOnlyTheSocialOutletHearsAndNothingIsPrinted) {
    // The flag holds back the analytics outlet and the debug line, but not the social step, so
    // both calls below still reach the social outlet.
    hub->IsServicesInitialized = false;
    controller->LogEvent("rate_not_now");
    controller->LogLevelStart(1);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(social->events.size(), 2u);
    EXPECT_FALSE(DebugLinePrinted());
}

TEST_F(AnalyticControllerTest, WithoutTheSocialSdkOnlyListFormsPrintTheirDebugLine) {
    // With the SDK not ready the social step sends nothing, while analytics still gets its event.
    // The plain form prints no debug line in this state, but the level start, which carries a
    // parameter list, does.
    social->initialized = false;
    controller->LogEvent("rate_not_now");
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_FALSE(DebugLinePrinted());
    controller->LogLevelStart(3);
    EXPECT_TRUE(social->events.empty());
    EXPECT_TRUE(engine::Log::RecentContains(
        "[<color=orange>Analytics</color>] <color=yellow>level_start : {level_name : 3; day : 2; session : 7}</color>"));
}

TEST_F(AnalyticControllerTest, DebugLinesDescribeTheParameters) {
    // LogDic is called directly to check the layout by itself: name, colon, then the pairs in the
    // order given, separated by semicolons.
    controller->LogDic("level_start", platform::EventParams{{"level_name", std::int64_t{3}}, {"day", std::int64_t{0}}});
    EXPECT_TRUE(engine::Log::RecentContains("<color=yellow>level_start : {level_name : 3; day : 0}</color>"));
    // Without parameters the colon and braces are left out, unlike the "{}" that the recording
    // outlet writes for an empty list.
    controller->LogDic("rate_not_now");
    EXPECT_TRUE(engine::Log::RecentContains("[<color=orange>Analytics</color>] <color=yellow>rate_not_now</color>"));
}

TEST_F(AnalyticControllerTest, AFailingOutletNeverReachesTheCaller) {
    // Both calls below now meet an exception inside the controller, which has to catch it, since
    // game code logs events without a guard of its own.
    analytics->fail = true;
    EXPECT_NO_THROW(controller->LogEvent("rate_not_now"));
    // Here the failure also costs the social event: two calls are made, yet the social outlet
    // holds one entry, from the plain form.
    EXPECT_NO_THROW(controller->LogLevelStart(2));
    EXPECT_EQ(social->events.size(), 1u);  // the plain form's social step runs on its own
    // The failure is kept in the log with the event's name and the exception's text, so a broken
    // outlet can still be noticed.
    EXPECT_TRUE(engine::Log::RecentContains("Analytics event of \"rate_not_now\" failed: outlet down"));
}

TEST(CampaignMilestones, AreEveryFifthCountUpToFifty) {
    std::vector<int> milestones;
    // Counting from 0 to 60 covers both edges: 0 is divisible by five but is no milestone, and 55
    // and 60 lie beyond the last one, 50.
    for (int count = 0; count <= 60; ++count) {
        if (AnalyticController::IsCampaignMilestone(count)) milestones.push_back(count);
    }
    EXPECT_EQ(milestones, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
    // The constants are prefixes that end in an underscore, and the count is appended to form the
    // event name. Changing one would rename the events that the outlets receive.
    EXPECT_EQ(std::string(ANALYTIC_EVENT::CAMPAIN_COMPLETE_LEVEL) + std::to_string(10), "campaign_complete_level_10");
    EXPECT_EQ(std::string(ANALYTIC_EVENT::CAMPAIN_AD_TOTAL_VIEW) + "5", "campaign_ad_total_view_5");
}

}  // namespace
