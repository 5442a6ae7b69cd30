/*
 * Plays the ad flows behind the HUD's buttons and the add-gem popup to their end and checks what
 * the player gets: gems, hint dots or nothing. A test launches the game first, since Hub(),
 * Adapter() and Hud() need a running world, then waits for a loaded ad, presses a button and
 * drives the overlay with WatchAndClose. The outcome is read from shared state: the gem count in
 * UserData, the overlay in the scene, the log and the analytics outlet.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "analytics/AnalyticController.h"
#include "core/ConfigGame.h"
#include "engine/ui/Button.h"
#include "puzzle/GameController.h"
#include "puzzle/HintObject.h"
#include "ui/PopupAddGem.h"
#include "ui/PopupController.h"
#include "ui/UIGameController.h"

namespace {

// The HUD's ad buttons against the simulated network, pressed as the player presses them.
class AdHudTest : public test::AdsFixture {
protected:
    UIGameController& Hud() const { return *Hub()->UIGame; }
    void WaitForRewarded() {
        ASSERT_TRUE(StepUntil([&] { return Adapter()->IsRewardAdsLoaded(); }));
        Settle();
    }
};

TEST_F(AdHudTest, TheFirstRewardedLoadGoesOutOnceTheNetworkIsReady) {
    LaunchWithAds();
    EXPECT_TRUE(Adapter()->IsRewardAdsLoaded());
}

TEST_F(AdHudTest, ClaimMorePaysTheBonusGemsAfterTheWatchedAd) {
    LaunchWithAds();
    WaitForRewarded();
    const int before = DataManager::Instance().UserData.Gem();
    Hud().BtnClaimMore->GetNode().SetActive(true);
    Hud().BtnClaimMore->Press();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(DataManager::Instance().UserData.Gem(), before) << "nothing before the reward";
    WatchAndClose();
    EXPECT_EQ(DataManager::Instance().UserData.Gem(),
              before + ConfigGame::GemWinLevel * ConfigGame::MultipleGetGemAfterWatchVideoAd);
    EXPECT_FALSE(Hud().BtnClaimMore->GetNode().ActiveSelf());
    EXPECT_EQ(Hub()->AnalyticController->AdVideoPositionName, "ClaimMore");
}

TEST_F(AdHudTest, TheHintForAnAdIsGivenOnlyForAWatchedAd) {
    ConfigGame::EnableMoneyInGame = false;  // the hint button is the ad one
    ConfigGame::LevelForTutorial = 0;
    LaunchWithAds(QuickNetwork(), false, /*realLevels=*/true);
    WaitForRewarded();
    world->StepSeconds(1);
    auto* game = world->FindObjectOfType<GameController>();
    ASSERT_TRUE(game != nullptr && game->HintObject);
    auto dots = [&] { return game->HintObject->GetNode().ChildCount(); };
    ASSERT_TRUE(Hud().BtnHintAds->GetNode().ActiveSelf());
    Hud().BtnHintAds->Press();
    // 0.2 s of a video that runs for 1.0 s, so the close comes before the reward and no hint is
    // given.
    WatchAndClose(0.2);  // closed early
    EXPECT_TRUE(Hud().BtnHintAds->GetNode().ActiveSelf());
    EXPECT_EQ(dots(), 0u);

    WaitForRewarded();
    Hud().BtnHintAds->Press();
    WatchAndClose();
    EXPECT_FALSE(Hud().BtnHintAds->GetNode().ActiveSelf());
    EXPECT_GT(dots(), 0u) << "the hint's dots show";
    EXPECT_TRUE(AnyContains(OutletLines("analytics.jsonl"), R"("event":"gameplay_hint")"));
}

TEST_F(AdHudTest, TheAddGemPopupPaysItsGemsForAWatchedAdAndCloses) {
    LaunchWithAds();
    WaitForRewarded();
    PopupAddGem& popup = *Hub()->Popup->PopupAddGem;
    popup.Show();
    world->StepFrames(1);
    const int before = DataManager::Instance().UserData.Gem();
    popup.BtnWatchAd->Press();
    ASSERT_NE(Overlay(), nullptr);
    WatchAndClose();
    world->StepSeconds(1);
    EXPECT_EQ(DataManager::Instance().UserData.Gem(), before + ConfigGame::GemByWatchAd);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(Hub()->AnalyticController->AdVideoPositionName, "AddGem");
}

TEST_F(AdHudTest, NextShowsAnInterstitialWhenTheRulesAllowAndTheLevelLoadDoesNotWait) {
    LaunchWithAds();
    ASSERT_TRUE(StepUntil([&] { return Adapter()->IsInterstitialAdLoaded(); }));
    ConfigGame::LevelStartForShowInterAd = 0;
    // AtSecondsAfterStart counts from the hub's start time, not from the current clock, so 4 and
    // later 30 are both absolute: 4 is below the 8 s limit, 30 above it.
    AtSecondsAfterStart(4);
    Hud().SetUIOnWin();
    Hud().BtnNext->Press();
    EXPECT_EQ(Overlay(), nullptr) << "not before 8 s since start";

    AtSecondsAfterStart(30);
    engine::Log::ClearRecent();
    Hud().SetUIOnWin();
    // The Ref is taken before the press because it turns false once its node is destroyed, which
    // shows that the level was replaced.
    engine::Ref<engine::Node> levelBefore = world->ActiveScene().Roots().front().get();
    Hud().BtnNext->Press();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Overlay()->GetSpec().isRewarded);
    EXPECT_TRUE(engine::Log::RecentContains("==> Show Full Ads Delay"));
    world->StepFrames(2);
    EXPECT_FALSE(levelBefore) << "the level scene was replaced under the ad";
    WatchAndClose();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(AdHudTest, WinningALevelDropsARewardFlowStillWaiting) {
    LaunchWithAds();
    // Under these conditions no video is in hand at the press, so the button leaves a flow waiting
    // instead of opening an overlay.
    ReloadRewardedUnder({1, 150, 0, 0, 0});
    int gems = DataManager::Instance().UserData.Gem();
    Hud().BtnClaimMore->GetNode().SetActive(true);
    Hud().BtnClaimMore->Press();
    EXPECT_TRUE(Ads()->IsWaitLoadDoneAndShowReward);
    Hud().SetUIOnWin();
    EXPECT_FALSE(Ads()->IsWaitLoadDoneAndShowReward);
    ASSERT_TRUE(StepUntil([&] { return Adapter()->IsRewardAdsLoaded(); }));
    Settle();
    EXPECT_EQ(Overlay(), nullptr);
    // A win may pay gems of its own, so they are added to the expected total; a claim bonus on top
    // would break the equality.
    gems += ConfigGame::EnableMoneyInGame ? ConfigGame::GemWinLevel : 0;
    world->StepSeconds(2);
    EXPECT_EQ(DataManager::Instance().UserData.Gem(), gems) << "the win pays its gems, the dropped flow nothing";
}

}  // namespace
