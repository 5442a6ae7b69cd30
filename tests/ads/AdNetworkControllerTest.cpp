/*
 * Checks how the adapter turns network events into rewards, counters, log lines and campaign
 * events. Events raise flags in GameInfo that a later frame handles, so tests set a flag or call a
 * handler directly and then read the result. View counters live in the shared SaveGameData, and
 * LaunchWithAds has to run before Ads() or Adapter() is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "core/ConfigDebug.h"
#include "core/GameInfo.h"
#include "engine/ui/Text.h"

namespace {

class AdNetworkControllerTest : public test::AdsFixture {
protected:
    void TearDown() override {
        // The switch is static and outlives a test, so it is put back before the next one starts.
        ConfigDebug::IsShowFPSAd = false;
        AdsFixture::TearDown();
    }
    // Returns the index of the first recent line holding the fragment, or the line count when none
    // does, so a missing line ranks after all found ones.
    std::size_t LogIndex(const std::string& fragment) const {
        auto lines = engine::Log::Recent();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(fragment) != std::string::npos) return i;
        }
        return lines.size();
    }
};

TEST_F(AdNetworkControllerTest, CloseAndRewardRaisedInOneFrameAreHandledCloseFirstAndPayOnce) {
    LaunchWithAds();
    Ads()->LoadRewardAds();
    ASSERT_TRUE(StepUntil([&] { return Adapter()->IsRewardAdsLoaded(); }));
    Settle();
    int rewards = 0;
    Ads()->ShowRewardAds([&] { ++rewards; });
    ASSERT_NE(Overlay(), nullptr);
    // Settling first keeps log lines from the opening out of the order check below.
    Settle();
    engine::Log::ClearRecent();
    // As a network does when its threads race: both events before the next frame.
    GameInfo::IsRewardEarnedCallback = true;
    GameInfo::IsRewardCloseCallback = true;
    world->StepFrames(1);
    EXPECT_LT(LogIndex("HandleRewardedAdClosed"), LogIndex("HandleRewardedAdRewarded"));
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(StepUntil([&] { return Adapter()->IsRewardAdsLoaded(); })) << "the close asked for a new load";

    // The ad on screen runs to its end and raises its own reward: the action is not paid twice.
    WatchAndClose();
    Settle(10);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdNetworkControllerTest, AFlagRaisedTwiceBeforeAFrameIsHandledOnce) {
    LaunchWithAds();
    GameInfo::IsInterShowCallback = true;
    // The flag holds no count, so the second raise changes nothing and one view is counted.
    GameInfo::IsInterShowCallback = true;
    world->StepFrames(2);
    EXPECT_EQ(DataManager::Instance().SaveGameData.NumInterAdView, 1);
}

TEST_F(AdNetworkControllerTest, CampaignEventsGoOutAtEveryFifthViewUpToFifty) {
    struct Case {
        int interBefore;
        int videoBefore;
        bool video;  // the view counted is a rewarded one
        std::vector<std::string> sent;
        std::vector<std::string> notSent;
    };
    // A view adds one to its own counter and to the total. From 3 and 1, a video gives 2 video
    // views and 3 + 2 = 5 in total, so just the total event goes out; from 54, the inter count
    // reaches 55, past fifty, and nothing is sent.
    const std::vector<Case> cases{
        {4, 0, false, {"campaign_ad_inter_view_5", "campaign_ad_total_view_5"}, {}},
        {54, 0, false, {}, {"campaign_ad_inter_view_55", "campaign_ad_total_view_55"}},
        {3, 1, true, {"campaign_ad_total_view_5"}, {"campaign_ad_video_view_2"}},
        {0, 9, true, {"campaign_ad_video_view_10", "campaign_ad_total_view_10"}, {}},
    };
    LaunchWithAds();
    auto& save = DataManager::Instance().SaveGameData;
    for (const Case& c : cases) {
        save.NumInterAdView = c.interBefore;
        save.NumVideoAdView = c.videoBefore;
        if (c.video) {
            Adapter()->HandleRewardedAdOpening();
        } else {
            Adapter()->HandleOnAdShow();
        }
        EXPECT_EQ(save.NumInterAdView + save.NumVideoAdView, c.interBefore + c.videoBefore + 1);
    }
    auto lines = OutletLines("analytics.jsonl");
    for (const Case& c : cases) {
        // The closing quote makes the name match whole, so a name ending in view_5 is not found
        // inside one ending in view_50.
        for (const auto& name : c.sent) EXPECT_TRUE(AnyContains(lines, "\"event\":\"" + name + "\"")) << name;
        for (const auto& name : c.notSent) EXPECT_FALSE(AnyContains(lines, "\"event\":\"" + name + "\"")) << name;
    }
}

TEST_F(AdNetworkControllerTest, ShowingWithNothingLoadedSaysSoAndDoesNothingElse) {
    auto settings = QuickNetwork();
    settings.interstitial.latencyMs = 5000;
    LaunchWithAds(settings);
    // A second adapter starts with nothing loaded, whereas the hub's own had its first rewarded
    // load at launch.
    auto& adapter = world->ActiveScene().CreateRoot("SpareAdapter").AddComponent<AdNetworkController>();
    adapter.ShowRewardAds([] {});
    adapter.ShowRewardedInterstitialAd([] {});
    adapter.RequestAndLoadInterstitialAd();
    adapter.ShowInterstitialAd();  // just requested, not loaded yet
    // The interstitial message goes to the log alone: the status text still shows the rewarded one
    // after the later call.
    EXPECT_EQ(adapter.statusText->text(), "Rewarded ad is not ready yet.");
    EXPECT_TRUE(engine::Log::RecentContains("Rewarded ad is not ready yet."));
    EXPECT_TRUE(engine::Log::RecentContains("Interstitial ad is not ready yet"));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(AdNetworkControllerTest, TheFrameRateMeterRunsOnlyWhenSwitchedOn) {
    LaunchWithAds();
    world->StepFrames(5);
    EXPECT_FALSE(Adapter()->fpsMeter->GetNode().ActiveSelf());
    EXPECT_EQ(Adapter()->fpsMeter->text(), "");
    EXPECT_FALSE(Adapter()->statusText->GetNode().ActiveSelf());

    ConfigDebug::IsShowFPSAd = true;
    LaunchWithAds();
    world->StepFrames(120);
    EXPECT_TRUE(Adapter()->fpsMeter->GetNode().ActiveSelf());
    EXPECT_EQ(Adapter()->fpsMeter->text(), "60 fps");
}

}  // namespace
