/*
 * Drives the ad controller through interstitials, reward flows, the banner, consent and the ads
 * switch against a simulated network, checking callbacks, flags, timestamps, save data and log
 * lines. A test launches the game with chosen network conditions, sets the level and the clock,
 * then asks for an ad and steps frames until the outcome has landed. Network answers arrive while
 * frames step, so what must happen at once is asserted before any stepping, and what must not
 * happen is asserted after a settle. New conditions have to be in place before the load they are
 * meant for is requested. Counts of log lines run on from earlier steps unless the log is cleared.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "AdsFixture.h"
#include "analytics/AnalyticController.h"
#include "core/ConfigGame.h"
#include "ui/PopupController.h"
#include "ui/PopupNoInternet.h"
#include "platform/BannerAdOverlay.h"
#include "platform/SimulatedBannerView.h"

namespace {

// Adds load and popup helpers to the shared ads fixture. A failed ASSERT inside a helper leaves
// only that helper: the failure is recorded, but the calling test goes on.
class AdControllerTest : public test::AdsFixture {
protected:
    // Loads a rewarded video and waits until the adapter has it.
    void LoadRewarded() {
        Ads()->LoadRewardAds();
        ASSERT_TRUE(StepUntil([&] { return Adapter()->IsRewardAdsLoaded(); }));
        Settle();
    }
    // Once the game scene carries the popups, the no-internet popup is the one on screen.
    void ExpectNoInternetPopupShown() {
        // The check is skipped while the hub has no popup controller or no such popup, so in that
        // state this helper passes without proving anything; callers also count the "no internet"
        // log line.
        if (Hub()->Popup && Hub()->Popup->PopupNoInternet) {
            EXPECT_TRUE(Hub()->Popup->PopupNoInternet->IsShown());
        }
    }
    void LoadInterstitial() {
        // Unlike the rewarded helper, this one requests nothing. It relies on a load that the
        // launch or the stepped frames have set going, and fails if none arrives.
        ASSERT_TRUE(StepUntil([&] { return Adapter()->IsInterstitialAdLoaded(); }));
        Settle();
    }
};

// --- interstitial ----------------------------------------------------------------------------

TEST_F(AdControllerTest, InterstitialNeedsTheLevelThresholdAndMoreThanTheWaitSinceStart) {
    LaunchWithAds();
    struct Case {
        int level;
        double secondsAfterStart;
        bool allowed;
    };
    // LevelStartForShowInterAd = 3, WaitTimeBetweenShowInterAd = 8.
    for (const Case& c : std::vector<Case>{{2, 20, false}, {3, 20, true}, {3, 8.0, false}, {3, 8.25, true}, {10, 1, false}}) {
        SetLevel(c.level);
        AtSecondsAfterStart(c.secondsAfterStart);
        EXPECT_EQ(Ads()->CanShowInterstitialNow(), c.allowed) << "level " << c.level << " at " << c.secondsAfterStart;
    }
}

TEST_F(AdControllerTest, AShownInterstitialRunsItsCallbackAtItsCloseAndRestartsTheWait) {
    LaunchWithAds();
    LoadInterstitial();
    SetLevel(3);
    AtSecondsAfterStart(30);
    int closed = 0;
    // Level 3 at 30 s meets both conditions and an ad is loaded, so the overlay has to be there
    // right after this call, without a frame in between.
    Ads()->ShowFullAdsWithMinDelay([&] { ++closed; });
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Overlay()->GetSpec().isRewarded);
    // The view is counted when the network says the ad is on screen, from its own thread.
    ASSERT_TRUE(StepUntil([&] { return DataManager::Instance().SaveGameData.NumInterAdView == 1; }));
    Settle();
    EXPECT_EQ(closed, 0) << "the callback waits for the close";
    EXPECT_EQ(DataManager::Instance().SaveGameData.NumInterAdView, 1);

    WatchAndClose();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Overlay(), nullptr);
    // The clock was put at 30 s before the ad opened, and this stamp is the start of the next
    // wait.
    EXPECT_EQ(Ads()->LastTimeShowAds(), DateTime::Now());
    EXPECT_TRUE(engine::Log::RecentContains("Ad Inter Close Callback"));

    // The next one is timed from the close, strictly more than 8 s later.
    SetLevel(3);
    // Closed at 30 s, so 38 s is exactly 8 s later and still refused, while 38.5 s makes 8.5 s and
    // is allowed.
    AtSecondsAfterStart(38);
    EXPECT_FALSE(Ads()->CanShowInterstitialNow());
    AtSecondsAfterStart(38.5);
    EXPECT_TRUE(Ads()->CanShowInterstitialNow());
    // A replacement was loaded after the close.
    EXPECT_TRUE(StepUntil([&] { return Adapter()->IsInterstitialAdLoaded(); }));
}

TEST_F(AdControllerTest, ARefusedOrUnloadedInterstitialRunsTheCallbackAtOnce) {
    LaunchWithAds();
    // Level 1 is under the threshold of 3, so the refusal comes from the level alone; 30 s is long
    // enough.
    SetLevel(1);
    AtSecondsAfterStart(30);
    int called = 0;
    Ads()->ShowFullAdsWithMinDelay([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Overlay(), nullptr);

    // Allowed but nothing loaded: a load is asked for and the callback does not wait.
    auto settings = Network().Settings();
    // The first value is the fill rate and the second the load delay in milliseconds: this ad will
    // come, but only after 400 ms.
    settings.interstitial = {1, 400, 0, 0, 0};
    Network().SetSettings(settings);
    SetLevel(3);
    // Requested after the settings change, so that this load takes the long delay and is still
    // pending when the ad is asked for below.
    Adapter()->RequestAndLoadInterstitialAd();
    Ads()->ShowFullAdsWithMinDelay([&] { ++called; });
    // No frame is stepped since the call, so the second count proves that the callback ran inside
    // it.
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(engine::Log::RecentContains("--> Load new Ad"));
    Ads()->ShowFullAdsWithMinDelay();  // the Next button: no callback, nothing waits
    EXPECT_EQ(Overlay(), nullptr);
}

// --- reward flow, row by row -------------------------------------------------------------------

TEST_F(AdControllerTest, ALoadedRewardedAdShowsAtOnceAndPaysOnceAtTheEndOfItsCountdown) {
    LaunchWithAds();
    LoadRewarded();
    int rewards = 0;
    Ads()->ShowRewardAds([&] { ++rewards; });
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->GetSpec().isRewarded);
    EXPECT_FALSE(Ads()->IsWaitLoadDoneAndShowReward);
    EXPECT_FALSE(Ads()->IsLoadingWatchRewardAd());

    // The clock moves while the ad is already on screen, so the stamps checked below must come
    // from the payment or the close and not from the press.
    AtSecondsAfterStart(50);
    WatchAndClose();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Ads()->LastTimeShowAds(), DateTime::Now()) << "a paid reward restarts the interstitial wait";
    EXPECT_EQ(Ads()->LastTimeShowVideoAds(), DateTime::Now());
    EXPECT_EQ(DataManager::Instance().SaveGameData.NumVideoAdView, 1);
    SetLevel(5);
    // The reward was paid at 50 s, so 58 s is exactly 8 s later: level 5 is high enough, but the
    // wait is not yet exceeded.
    AtSecondsAfterStart(58);
    EXPECT_FALSE(Ads()->CanShowInterstitialNow());
    // The closed video asked for the next rewarded load.
    EXPECT_TRUE(StepUntil([&] { return Adapter()->IsRewardAdsLoaded(); }));
    Settle();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdControllerTest, ClosingARewardedAdEarlyGrantsNothing) {
    LaunchWithAds();
    LoadRewarded();
    int rewards = 0;
    Ads()->ShowRewardAds([&] { ++rewards; });
    // Closes before the countdown has run out, so no reward has been granted when the ad goes.
    WatchAndClose(0.3);
    Settle(30);
    EXPECT_EQ(rewards, 0);
    // Two separate stamps are in play: this one stays unset because nothing was paid, while the
    // video stamp is set even by an early close.
    EXPECT_TRUE(Ads()->LastTimeShowAds().IsMinValue());
    EXPECT_FALSE(Ads()->LastTimeShowVideoAds().IsMinValue()) << "an early close still holds the next interstitial back";
    EXPECT_TRUE(StepUntil([&] { return Adapter()->IsRewardAdsLoaded(); }));
}

TEST_F(AdControllerTest, PressingWhileNothingIsLoadedWaitsWithTheIndicatorOnThenShowsWithoutASecondPress) {
    LaunchWithAds();
    // The video fills after 150 ms, which leaves the press below with nothing to show.
    ReloadRewardedUnder({1, 150, 0, 0, 0});
    int rewards = 0;
    Ads()->ShowRewardAds([&] { ++rewards; });
    EXPECT_TRUE(Ads()->IsWaitLoadDoneAndShowReward);
    EXPECT_TRUE(Ads()->IsLoadingWatchRewardAd());
    EXPECT_EQ(Overlay(), nullptr);

    // The flow is kept alive by its waiting flag alone: when the load lands, the controller shows
    // the ad itself, and both flags must be off by then.
    ASSERT_TRUE(StepUntil([&] { return Overlay() != nullptr; }));
    EXPECT_FALSE(Ads()->IsWaitLoadDoneAndShowReward);
    EXPECT_FALSE(Ads()->IsLoadingWatchRewardAd());
    EXPECT_TRUE(engine::Log::RecentContains("==> Re Show Reward Ads <=="));
    WatchAndClose();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdControllerTest, OfflineThePressShowsNoInternetAndGrantsNothing) {
    LaunchWithAds(QuickNetwork(), /*offline=*/true);
    int rewards = 0;
    Ads()->ShowRewardAds([&] { ++rewards; });
    EXPECT_FALSE(Ads()->IsWaitLoadDoneAndShowReward);
    EXPECT_FALSE(Ads()->IsLoadingWatchRewardAd());
    EXPECT_TRUE(engine::Log::RecentContains("Error. Check internet connection!"));
    EXPECT_EQ(CountLog("no internet"), 1);
    ExpectNoInternetPopupShown();
    // Gives a forgotten flow time to surface: an overlay or a payment turning up later would mean
    // that the offline press was not dropped.
    Settle(20);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdControllerTest, AFailedLoadIsRetriedOnceThenReportedAndTheRetryFlagWaitsForASuccess) {
    // Cleared before the launch, because the failures counted below start with the load made
    // during it.
    engine::Log::ClearRecent();
    auto noFill = QuickNetwork();
    noFill.rewarded.fillRate = 0;
    LaunchWithAds(noFill);
    // The HUD's first load: retried once, then reported to nobody waiting.
    EXPECT_EQ(CountLog("HandleRewardedAdFailedToLoad"), 2) << "one retry";
    EXPECT_EQ(CountLog("no internet"), 0);

    // After a reported failure the next one is reported at once, to the flow that waits.
    int rewards = 0;
    Ads()->ShowRewardAds([&] { ++rewards; });
    EXPECT_TRUE(Ads()->IsLoadingWatchRewardAd());
    ASSERT_TRUE(StepUntil([&] { return !Ads()->IsWaitLoadDoneAndShowReward; }));
    Settle();
    // Two failures from the launch plus one from this press: the retry flag is still set, so the
    // third is reported without another attempt.
    EXPECT_EQ(CountLog("HandleRewardedAdFailedToLoad"), 3);
    EXPECT_EQ(CountLog("no internet"), 1);
    EXPECT_FALSE(Ads()->IsLoadingWatchRewardAd());
    ExpectNoInternetPopupShown();

    // A success clears the flag: the next failure is retried again.
    SetConditions({1, 0, 0, 0, 0});
    LoadRewarded();
    SetConditions({0, 0, 0, 0, 0});
    Ads()->LoadRewardAds();
    Settle(20);
    // Three failures so far, then the load after the success fails and its retry fails too: 3 + 2
    // = 5.
    EXPECT_EQ(CountLog("HandleRewardedAdFailedToLoad"), 5);
    EXPECT_EQ(rewards, 0);
}

// A flow waiting for a rewarded video hears the outcome of an older rewarded-interstitial load:
// whether that load filled or failed, the flow waits on, with its indicator, for its own format.
TEST_F(AdControllerTest, AWaitingFlowIgnoresTheOutcomeOfAnOlderLoadOfTheOtherFormat) {
    struct Case {
        const char* name;
        float otherFillRate;
        const char* otherOutcomeLine;
        int otherOutcomeLines;
    };
    // The failing case waits for two log lines, so that the answer to the repeated load has been
    // heard as well before the flow is checked; a fill is logged once.
    for (const Case& c : {Case{"the other format fails", 0, "RewardedInterstitialAd load failed", 2},
                          Case{"the other format loads", 1, "RewardedInterstitialAd loaded", 1}}) {
        SCOPED_TRACE(c.name);
        LaunchWithAds();
        // The older request, of the other format, answers first; the video would take two minutes.
        auto settings = Network().Settings();
        settings.rewardedInterstitial = {c.otherFillRate, 100, 0, 0, 0};
        settings.rewarded = {1, 120000, 0, 0, 0};
        Network().SetSettings(settings);
        Adapter()->RequestAndLoadRewardedInterstitialAd();
        // With rate 0 the draw can never pick the rewarded interstitial, so the flow is bound to
        // wait for the video while the other format's request is still open.
        ConfigGame::RateShowRewardInter = 0;
        Ads()->LoadRewardAds();
        ASSERT_FALSE(Ads()->IsUseRewardInter());
        engine::Log::ClearRecent();
        int rewards = 0;
        Ads()->ShowRewardAds([&] { ++rewards; });
        // Waits for the foreign outcome itself; checking the flags any earlier would pass without
        // the controller having had anything to ignore.
        ASSERT_TRUE(StepUntil([&] { return CountLog(c.otherOutcomeLine) >= c.otherOutcomeLines; }));
        Settle();
        EXPECT_TRUE(Ads()->IsWaitLoadDoneAndShowReward);
        EXPECT_TRUE(Ads()->IsLoadingWatchRewardAd());
        EXPECT_EQ(CountLog("no internet"), 0);
        EXPECT_EQ(Overlay(), nullptr);

        // Its own format loads: the video shows and pays.
        ReloadRewardedUnder({1, 0, 0, 0, 0});
        ASSERT_TRUE(StepUntil([&] { return Overlay() != nullptr; }));
        WatchAndClose();
        EXPECT_EQ(rewards, 1);
    }
}

TEST_F(AdControllerTest, AWonLevelDropsTheWaitingFlowAndALaterLoadIsNotShown) {
    LaunchWithAds();
    ReloadRewardedUnder({1, 120, 0, 0, 0});
    int rewards = 0;
    Ads()->ShowRewardAds([&] { ++rewards; });
    // Drops the flow but not the request: the video still loads after its 120 ms, and with flag
    // and callback gone there is nothing left to show or pay.
    Ads()->SetResetWaitShowReward();
    EXPECT_FALSE(Ads()->IsWaitLoadDoneAndShowReward);
    EXPECT_FALSE(Ads()->RewardCloseCallback);
    ASSERT_TRUE(StepUntil([&] { return Adapter()->IsRewardAdsLoaded(); }));
    Settle();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(Ads()->IsLoadingWatchRewardAd()) << "the outcome switches the indicator off";
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdControllerTest, ALoadOutcomeWhileIdleOnlySwitchesTheIndicatorOff) {
    LaunchWithAds();
    LoadRewarded();
    // The handlers are called directly with no flow waiting, although a video is loaded: neither
    // outcome may open it or report a missing connection.
    Ads()->HandleLoadRewardAdsSuccess();
    Ads()->HandleLoadRewardAdsFail(false);
    Settle();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(CountLog("no internet"), 0);
    EXPECT_FALSE(Ads()->IsLoadingWatchRewardAd());
}

// --- format choice ---------------------------------------------------------------------------

TEST_F(AdControllerTest, TheRewardFormatIsDrawnFromZeroToAHundred) {
    LaunchWithAds();
    for (int rate : {0, 100}) {
        ConfigGame::RateShowRewardInter = rate;
        Ads()->SeedRandom(2024);
        // Mirrors the controller's generator: same seed, same distribution and one draw for each
        // load. An extra draw on either side would shift the sequence and break the comparison.
        std::mt19937 expected(2024);
        for (int i = 0; i < 300; ++i) {
            const int r = std::uniform_int_distribution<int>(0, 100)(expected);
            Ads()->LoadRewardAds();
            // At rate 0 the test is r > 100, which no draw meets; at rate 100 it is r > 0, so a
            // draw of 0 still picks the video.
            EXPECT_EQ(Ads()->IsUseRewardInter(), r > 100 - rate) << "rate " << rate << " draw " << r;
        }
    }
    Settle();
}

TEST_F(AdControllerTest, ARewardedInterstitialPaysOnceAndCountsAsAVideoView) {
    LaunchWithAds();
    ConfigGame::RateShowRewardInter = 100;
    Ads()->SeedRandom(2024);  // its first draw is not 0
    Ads()->LoadRewardAds();
    ASSERT_TRUE(Ads()->IsUseRewardInter());
    ASSERT_TRUE(StepUntil([&] { return Adapter()->IsRewardInterLoaded(); }));
    int rewards = 0;
    Ads()->ShowRewardAds([&] { ++rewards; });
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->GetSpec().isRewardedInterstitial);
    WatchAndClose();
    ASSERT_TRUE(StepUntil([&] { return engine::Log::RecentContains("Rewarded Interstitial dismissed."); }));
    Settle();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(DataManager::Instance().SaveGameData.NumVideoAdView, 1);
    EXPECT_TRUE(Hub()->AnalyticController->IsRewardUseInterAd);
    // The dismissal asked for the next rewarded load.
    EXPECT_TRUE(StepUntil([&] { return Adapter()->IsRewardInterLoaded() || Adapter()->IsRewardAdsLoaded(); }));
}

// --- banner, consent, switch -----------------------------------------------------------------

TEST_F(AdControllerTest, TheGameSceneShowsTheBottomBannerOnceLoaded) {
    LaunchWithAds();
    // The concrete view is needed to reach its overlay, which may still be null until the ad has
    // loaded.
    auto* banner = dynamic_cast<platform::SimulatedBannerView*>(Adapter()->BannerView().get());
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsVisible());
    ASSERT_TRUE(StepUntil([&] { return banner->Overlay() != nullptr && banner->Overlay()->IsShowingAd(); }));
    EXPECT_EQ(banner->Size().height, platform::SimulatedAdNetwork::BANNER_HEIGHT);
    Settle();
    EXPECT_TRUE(engine::Log::RecentContains("Show Ads Banner Bot"));
    EXPECT_TRUE(AnyContains(OutletLines("analytics.jsonl"), R"("event":"ad_banner_show")"));

    // A new request replaces the banner: one strip stays.
    Ads()->LoadBannerBotWhenLoadSceneGameDone();
    Settle();
    EXPECT_EQ(world->FindObjectsOfType<platform::BannerAdOverlay>().size(), 1u);
    // Fetched again because the new request replaced the view; the earlier pointer must not be
    // used after that.
    banner = dynamic_cast<platform::SimulatedBannerView*>(Adapter()->BannerView().get());
    ASSERT_TRUE(StepUntil([&] { return banner->Overlay() != nullptr && banner->Overlay()->IsShowingAd(); }));

    Ads()->HideBannerAds();
    // The overlay is looked at only after a frame has run, both for hiding and for showing.
    world->StepFrames(1);
    EXPECT_FALSE(banner->Overlay()->IsShowingAd());
    Ads()->ShowBannerAds();
    world->StepFrames(1);
    EXPECT_TRUE(banner->Overlay()->IsShowingAd());
}

TEST_F(AdControllerTest, ShowingTheBannerBeforeThereIsOneCreatesItHidden) {
    LaunchWithAds();
    // A second adapter on its own object starts without a banner, unlike the one the game scene
    // has already used. The first call only creates the view and the second makes it visible.
    auto& adapter = world->ActiveScene().CreateRoot("SpareAdapter").AddComponent<AdNetworkController>();
    adapter.ShowBanner();
    ASSERT_NE(adapter.BannerView(), nullptr);
    EXPECT_FALSE(adapter.BannerView()->IsVisible());
    adapter.ShowBanner();
    EXPECT_TRUE(adapter.BannerView()->IsVisible());
}

TEST_F(AdControllerTest, InitialisationGrantsConsentEverywhere) {
    LaunchWithAds();
    EXPECT_TRUE(Adapter()->IsAcceptConsent());
    // With consent given the request carries no extras; once consent is withdrawn below, a newly
    // created request must be marked non-personalized.
    EXPECT_TRUE(Adapter()->CreateAdRequest().Extras().empty());
    for (auto partner : {platform::IAdNetwork::MediationPartner::AppLovin, platform::IAdNetwork::MediationPartner::UnityAds,
                         platform::IAdNetwork::MediationPartner::IronSource}) {
        EXPECT_TRUE(Network().MediationConsent(partner));
    }
    Adapter()->SetAcceptConsent(false);
    EXPECT_TRUE(Adapter()->CreateAdRequest().IsNonPersonalized());
}

TEST_F(AdControllerTest, WithAdsSwitchedOffNothingLoadsOrShowsAndTheInterstitialCallbackRunsAtOnce) {
    LaunchWithAds();
    // Loaded before the switch goes off, so that the refusal comes from the switch and not from a
    // missing ad.
    LoadRewarded();
    ConfigGame::EnableAds = false;
    int called = 0;
    Ads()->ShowRewardAds([&] { ++called; });
    EXPECT_FALSE(Ads()->IsWaitLoadDoneAndShowReward);
    // Level 9 and 100 s satisfy both interstitial conditions, leaving the switch as the only
    // reason to refuse.
    SetLevel(9);
    AtSecondsAfterStart(100);
    Ads()->ShowFullAdsWithMinDelay([&] { ++called; });
    // Both callbacks share this counter: the reward one must add nothing and the interstitial one
    // exactly 1, so that the game's flow goes on without an ad.
    EXPECT_EQ(called, 1);
    // Comparing addresses shows that the banner request was ignored, since a request that went
    // through would have replaced the view.
    const auto* banner = Adapter()->BannerView().get();
    Ads()->LoadBannerBotWhenLoadSceneGameDone();
    EXPECT_EQ(Adapter()->BannerView().get(), banner);
    Settle();
    EXPECT_EQ(Overlay(), nullptr);
}

}  // namespace
