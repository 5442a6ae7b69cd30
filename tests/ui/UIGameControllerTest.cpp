/*
 * Checks the in-game HUD by moving the game through level loads, wins, hints and rewards and
 * stepping simulated time between the checks. Loading a level starts a half-second wait before a
 * hint button appears, while a win stores its gems at once and lets the visible counter catch up
 * later. Many checks therefore come in pairs, one just before a delay ends and one just after. The
 * last group of tests covers the popups that the HUD's buttons, the launch and a win bring up.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "puzzle/HandPointHint.h"
#include "ui/ButtonHintAd.h"
#include "ui/PopupAddGem.h"
#include "ui/PopupController.h"
#include "ui/PopupGDPR.h"
#include "ui/PopupLoading.h"
#include "ui/PopupRate.h"
#include "ui/PopupSetting.h"
#include "ui/PopupUpdateNewVersion.h"
#include "ui/PopupAddGem.h"
#include "ui/PopupController.h"

namespace {

class UIGameControllerTest : public test::HudFixture {};

TEST_F(UIGameControllerTest, StartShowsTheTopBarFixedTextsAndTheCounter) {
    // Start counts levels from zero and GotoLevel from one: 0 gives "LEVEL 1" here, while 7 gives
    // "LEVEL 7" below. The second argument is the gem balance, which the counter shows with a
    // thousands separator.
    Start(0, 1250);
    UIGameController& hud = *Hud();
    EXPECT_EQ(hud.LevelTitle->text(), "LEVEL 1");
    EXPECT_EQ(hud.GemClaimMoreText->text(), "50");
    EXPECT_EQ(hud.BonusGemText->text(), "X5");
    EXPECT_EQ(hud.HintGemText->text(), "250");
    EXPECT_EQ(Counter(), "1,250");
    EXPECT_TRUE(Shown(hud.BtnSetting.Get()));
    EXPECT_TRUE(Shown(hud.BtnGemBox.Get()));
    EXPECT_TRUE(Shown(hud.PanelBannerAd.Get()));
    EXPECT_FALSE(Shown(hud.BtnDebug.Get()));
    EXPECT_FALSE(Shown(hud.HandPointHint.Get()));
    // The HUD survives level loads.
    Flow()->GotoLevel(7);
    Settle();
    EXPECT_EQ(Hud(), &hud);
    EXPECT_EQ(hud.LevelTitle->text(), "LEVEL 7");
}

TEST_F(UIGameControllerTest, PlayingShowsTheHintButtonHalfASecondLaterExceptOnTheLastLevels) {
    Start();
    UIGameController& hud = *Hud();
    struct Case {
        int level;  // one-based
        bool money;
        bool hint;
        bool hintAds;
    };
    const int last = Flow()->GetNumLevel();
    // With money enabled the gem hint appears, without it the ad hint, and on the last level
    // neither. The final case shows that the level just before the last still offers its hint.
    for (Case c : {Case{5, true, true, false}, Case{5, false, false, true}, Case{last, true, false, false},
                   Case{last - 1, true, true, false}}) {
        ConfigGame::EnableMoneyInGame = c.money;
        // The cases for last and last - 1 both pass last - 1 here. The extra CalculateCurrentLevel
        // call is the only difference in how they are set up.
        ASSERT_TRUE(Flow()->CalculateLevelCanGo(std::min(c.level, last - 1)));
        if (c.level == last) Flow()->CalculateCurrentLevel();
        Flow()->LoadNextLevel();
        EXPECT_FALSE(Shown(hud.BtnNext.Get()));
        EXPECT_FALSE(Shown(hud.BtnClaimMore.Get()));
        // The steps of 0.45 and 0.1 seconds put one look before the half-second mark and one after
        // it, at 0.55.
        world->StepSeconds(0.45);
        bool hintBefore = Shown(hud.BtnHint.Get());
        world->StepSeconds(0.1);
        EXPECT_EQ(Shown(hud.BtnHint.Get()), c.hint) << c.level;
        EXPECT_EQ(Shown(hud.BtnHintAds.Get()), c.hintAds) << c.level;
        if (c.hint) {
            // The button may already be visible at 0.45 seconds, but not at its full scale.
            EXPECT_FALSE(hintBefore && hud.BtnHint->Transform().localScale.x == 1.0f);
        }
    }
}

TEST_F(UIGameControllerTest, TheTutorialSwitchHidesTheHintsButTheHalfSecondRoutineStillShowsOne) {
    Start();
    UIGameController& hud = *Hud();
    Flow()->LoadNextLevel();
    world->StepSeconds(0.2);
    // This hides the hint 0.2 seconds after the load but leaves the pending routine running. At
    // 0.6 seconds the routine has shown the button again, next to the tutorial text.
    hud.SetUIOnTutorial();
    EXPECT_TRUE(Shown(hud.DescText.Get()));
    EXPECT_FALSE(Shown(hud.BtnHint.Get()));
    world->StepSeconds(0.4);
    EXPECT_TRUE(Shown(hud.BtnHint.Get()));
    EXPECT_TRUE(Shown(hud.DescText.Get()));

    // Using a hint disables the button and shrinks it to 0.8. The next load must make it usable
    // again at once, before any frame is stepped.
    hud.SetUIOnHint();
    world->StepSeconds(0.4);
    EXPECT_FALSE(hud.BtnHint->IsInteractable());
    EXPECT_FLOAT_EQ(hud.BtnHint->Transform().localScale.x, 0.8f);
    Flow()->LoadNextLevel();
    EXPECT_TRUE(hud.BtnHint->IsInteractable());
    EXPECT_FALSE(Shown(hud.DescText.Get()));
}

TEST_F(UIGameControllerTest, AWinWithinTheFirstHalfSecondKeepsTheHintButtonAway) {
    Start(4, 300);
    UIGameController& hud = *Hud();
    Flow()->LoadNextLevel();
    world->StepSeconds(0.2);
    // The win comes at 0.2 seconds and the check at 0.7, so the routine's half second has passed
    // without bringing a hint button back.
    hud.SetUIOnWin();
    world->StepSeconds(0.5);
    EXPECT_FALSE(Shown(hud.BtnHint.Get()));
    EXPECT_FALSE(Shown(hud.BtnHintAds.Get()));
    EXPECT_TRUE(Shown(hud.BtnNext.Get()));
    // The next level offers its hint again.
    Flow()->LoadNextLevel();
    world->StepSeconds(0.6);
    EXPECT_TRUE(Shown(hud.BtnHint.Get()));
}

TEST_F(UIGameControllerTest, WinShowsClaimMoreFromTheThirdLevelAndPlacesNextAccordingly) {
    Start();
    UIGameController& hud = *Hud();
    // Taken before any win, as the place where Next is expected when there is no claim button.
    engine::Vector3 hintAt = hud.BtnHint->Transform().position();
    // Levels 2 and 3 lie on either side of the limit: only the second of them offers the claim
    // button.
    for (int level : {2, 3}) {
        Flow()->GotoLevel(level);
        world->StepSeconds(1.0);
        // Clearing the log means that the gameplay_next entry found below was written by this
        // pass.
        engine::Log::ClearRecent();
        // The hand is shown first so that the win has something to hide.
        hud.HandPointHint->Show();
        hud.SetUIOnWin();
        bool claim = level >= 3;
        EXPECT_EQ(Shown(hud.BtnClaimMore.Get()), claim);
        EXPECT_TRUE(Shown(hud.BtnNext.Get()));
        EXPECT_FALSE(Shown(hud.BtnHint.Get()));
        EXPECT_FALSE(Shown(hud.HandPointHint.Get()));
        // The laid-out place is kept in canvas units; the hint's place is where the hint stands.
        engine::Vector3 nextAt = claim ? hud.BtnNext->Transform().localPosition() : hud.BtnNext->Transform().position();
        engine::Vector3 expected = claim ? hud.OriginPosBtnNext() : hintAt;
        EXPECT_NEAR(nextAt.x, expected.x, 0.01f) << level;
        EXPECT_NEAR(nextAt.y, expected.y, 0.01f) << level;
        EXPECT_TRUE(engine::Log::RecentContains("gameplay_next : {level_name : " + std::to_string(level) + "}"));
        Flow()->WinLevel();
        world->StepSeconds(3.0);
    }
}

// Next's place at a win is kept in canvas units: after the window changed size it sits where the
// layout put it, beside the hint's place, not at the screen pixels it had at start.
TEST_F(UIGameControllerTest, NextKeepsItsCanvasPlaceWhenTheWindowChangesSize) {
    Start();
    UIGameController& hud = *Hud();
    const engine::Vector3 laidOut = hud.BtnNext->Transform().localPosition();
    struct WindowSize {
        int width, height;
    };
    // Starting at 4 keeps every pass above the level from which the claim button appears, so Next
    // belongs at its laid-out place each time.
    int level = 4;
    // Three of the sizes share the 9:16 shape and differ only in scale; 1080x1400 and 1920x1080
    // change the shape as well.
    for (WindowSize size : {WindowSize{540, 960}, WindowSize{1440, 2560}, WindowSize{1080, 1400}, WindowSize{1920, 1080},
                            WindowSize{1080, 1920}}) {
        const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
        engine::Screen::SetSize(size.width, size.height);
        Flow()->GotoLevel(level++);
        world->StepSeconds(1.0);
        hud.SetUIOnWin();
        ASSERT_TRUE(Shown(hud.BtnClaimMore.Get())) << where;
        engine::Vector3 placed = hud.BtnNext->Transform().localPosition();
        EXPECT_NEAR(placed.x, laidOut.x, 0.01f) << where;
        EXPECT_NEAR(placed.y, laidOut.y, 0.01f) << where;
        // Claim more slides Next to the hint's place, which the next win must undo.
        hud.ClaimMoreReward();
        world->StepSeconds(0.35);
        engine::Vector3 slid = hud.BtnNext->Transform().position();
        // The hint's position is read again in each pass, because a world position taken before
        // the resize would no longer match.
        engine::Vector3 hintAt = hud.BtnHint->Transform().position();
        EXPECT_NEAR(slid.x, hintAt.x, 0.01f) << where;
        EXPECT_NEAR(slid.y, hintAt.y, 0.01f) << where;
        Flow()->WinLevel();
        world->StepSeconds(3.0);
    }
}

TEST_F(UIGameControllerTest, TheWinEffectStoresAtOnceShowsTheBoxThenFliesTwoIconsAndCounts) {
    Start(0, 100);
    UIGameController& hud = *Hud();
    hud.SetUIOnWin();
    // The stored balance and CurrentGem move to 100 + 10 = 110 immediately. Only the counter's
    // text lags behind, still reading 100 until the icons arrive.
    EXPECT_EQ(User().Gem(), 110);
    EXPECT_TRUE(Shown(hud.BoxGemWin.Get()));
    EXPECT_EQ(hud.BoxGemWinText->text(), " +10");
    EXPECT_EQ(hud.CurrentGem(), 110);
    // The looks at 0.99 and 1.04 seconds bracket the moment when the box disappears and the two
    // icons take off.
    world->StepSeconds(0.99);
    EXPECT_EQ(IconCount(), 0);
    world->StepSeconds(0.05);
    EXPECT_FALSE(Shown(hud.BoxGemWin.Get()));
    EXPECT_EQ(IconCount(), 2);
    world->StepSeconds(0.9);  // 1.94 s: the count has not begun
    EXPECT_EQ(Counter(), "100");
    world->StepSeconds(0.6);  // 2.54 s: counting
    EXPECT_NE(Counter(), "100");
    EXPECT_NE(Counter(), "110");
    world->StepSeconds(0.6);  // 3.14 s: all icons home, the count done
    EXPECT_EQ(Counter(), "110");
    EXPECT_EQ(hud.Coins().PoolSize(), 2u);
    EXPECT_EQ(hud.GetCoinPool() != nullptr, true);
}

TEST_F(UIGameControllerTest, AHintForGemsNeedsThePriceAndOtherwiseChangesNothing) {
    // One gem short of the price of 250, the closest balance that must still be refused.
    Start(0, 249);
    UIGameController& hud = *Hud();
    hud.HandPointHint->Show();
    Tap(hud.BtnHint.Get());
    EXPECT_EQ(User().Gem(), 249);
    EXPECT_TRUE(Shown(hud.BtnHint.Get()));
    EXPECT_FALSE(Shown(hud.HandPointHint.Get()));
    PopupAddGem& addGem = *Hub()->Popup->PopupAddGem;
    EXPECT_TRUE(addGem.IsShown());  // short of gems: the offer of more
    addGem.Hide();

    User().SetGem(300);
    engine::Log::ClearRecent();
    Tap(hud.BtnHint.Get());
    // 300 - 250 leaves 50. The counter is checked right after the tap, without the wait that a
    // gain needs.
    EXPECT_EQ(User().Gem(), 50);
    EXPECT_EQ(Counter(), "50");
    EXPECT_FALSE(Shown(hud.BtnHint.Get()));
    EXPECT_TRUE(engine::Log::RecentContains("gameplay_hint : {level_name : 1}"));
}

TEST_F(UIGameControllerTest, NextLoadsTheFollowingLevelAtOnce) {
    Start();
    UIGameController& hud = *Hud();
    hud.SetUIOnWin();
    Flow()->WinLevel();
    world->StepSeconds(0.5);
    Tap(hud.BtnNext.Get());
    world->StepFrames(1);
    EXPECT_EQ(Scene(), "Level2");
    EXPECT_EQ(hud.LevelTitle->text(), "LEVEL 2");
    EXPECT_FALSE(Shown(hud.BtnNext.Get()));
}

TEST_F(UIGameControllerTest, ClaimMorePaysOnceAndSlidesNextToTheHintPlace) {
    // Index 4 is the fifth level, high enough for the claim button to appear.
    Start(4);
    UIGameController& hud = *Hud();
    hud.SetUIOnWin();
    ASSERT_TRUE(Shown(hud.BtnClaimMore.Get()));
    hud.ClaimMoreReward();
    // The balance starts at 0, the win adds 10 and the claim adds five times that: 0 + 10 + 50 =
    // 60.
    EXPECT_EQ(User().Gem(), 60);
    EXPECT_FALSE(Shown(hud.BtnClaimMore.Get()));
    // The slide has to be finished within 0.35 seconds. The counter is only checked later, once
    // the icons have had time to land.
    world->StepSeconds(0.35);
    engine::Vector3 nextAt = hud.BtnNext->Transform().position();
    engine::Vector3 hintAt = hud.BtnHint->Transform().position();
    EXPECT_NEAR(nextAt.x, hintAt.x, 0.01f);
    EXPECT_NEAR(nextAt.y, hintAt.y, 0.01f);
    world->StepSeconds(3.0);
    EXPECT_EQ(Counter(), "60");
}

TEST_F(UIGameControllerTest, ThePointingHandRestartsItsBobFromRest) {
    Start();
    HandPointHint& hand = *Hud()->HandPointHint;
    // The bob moves this child picture, so its local position is the offset from rest.
    engine::Node& picture = *hand.GetNode().Child(0);
    hand.Show();
    world->StepSeconds(0.3);
    EXPECT_LT(picture.Transform().localPosition().y, -1.0f);
    // Showing the hand in the middle of a bob puts the picture back at 0 before any frame runs.
    hand.Show();
    EXPECT_FLOAT_EQ(picture.Transform().localPosition().y, 0.0f);
    world->StepSeconds(5.0);  // an endless bob never drifts from its rest
    // Restarting here makes the next second count from rest. The picture is back at 0 after one
    // second, so a shifted rest position would show up as an offset.
    hand.Show();
    world->StepSeconds(1.0);
    EXPECT_NEAR(picture.Transform().localPosition().y, 0.0f, 0.01f);
}

}  // namespace

namespace {

class HudPopupsTest : public test::HudFixture {
protected:
    PopupController& Popups() const { return *Hub()->Popup; }
};

TEST_F(HudPopupsTest, ButtonsAndShortGemsOpenTheirPopupsAndConsentIsAskedUntilGiven) {
    // Set before the launch, because the update popup is expected to be open as soon as the launch
    // returns.
    ConfigGame::LastestVersionCode = 11;
    LaunchToFirstLevel();  // a new player, who has not given consent
    // This test launches the game itself instead of calling Start, so it creates the event system
    // before its first tap.
    events = std::make_unique<engine::EventSystem>(*world);
    ASSERT_NE(Hub()->Popup.Get(), nullptr);
    EXPECT_TRUE(Popups().PopupUpdateNewVersion->IsShown());
    // The consent popup follows the launch by half a second: still closed at 0.45 seconds, open at
    // 0.55.
    world->StepSeconds(0.45);
    EXPECT_FALSE(Popups().PopupGDPR->IsShown());
    world->StepSeconds(0.1);
    EXPECT_TRUE(Popups().PopupGDPR->IsShown());
    Popups().HideAll();
    User().SetGem(100);

    Tap(Hud()->BtnHint.Get());  // 100 gems: too few
    EXPECT_TRUE(Popups().PopupAddGem->IsShown());
    EXPECT_EQ(User().Gem(), 100);
    Popups().HideAll();
    Tap(Hud()->BtnGemBox.Get());
    EXPECT_TRUE(Popups().PopupAddGem->IsShown());
    Popups().HideAll();
    Tap(Hud()->BtnSetting.Get());
    EXPECT_TRUE(Popups().PopupSetting->IsShown());
}

TEST_F(HudPopupsTest, TheRewardWaitShowsTheLoadingVeilOrTheAdHintButtonsOwnLook) {
    Start();
    Popups().HideAll();
    // With the gem hint in use, the wait for a reward is shown by the loading popup, which closes
    // as soon as the wait stops.
    Hud()->StartLoadingWatchRewardAd();
    EXPECT_TRUE(Popups().PopupLoading->IsShown());
    Hud()->StopLoadingWatchRewardAd();
    EXPECT_FALSE(Popups().PopupLoading->IsShown());

    ConfigGame::EnableMoneyInGame = false;
    Flow()->LoadNextLevel();
    // Waits past the half-second delay, since the ad hint button has to be on screen for its own
    // loading look to replace the popup.
    world->StepSeconds(0.6);
    auto* look = Hud()->BtnHintAds->GetComponent<ButtonHintAd>();
    ASSERT_TRUE(Shown(Hud()->BtnHintAds.Get()));
    Hud()->StartLoadingWatchRewardAd();
    EXPECT_TRUE(look->IsLoading());
    EXPECT_FALSE(Popups().PopupLoading->IsShown());
    Hud()->StopLoadingWatchRewardAd();
    // Unlike the popup, the button's look is given half a second to end.
    world->StepSeconds(0.5);
    EXPECT_FALSE(look->IsLoading());
}

TEST_F(HudPopupsTest, TheRatePopupOpensOneSecondAfterWinningLevelTwenty) {
    // Index 19 is the twentieth level. The checks at 0.9 and 1.1 seconds bracket the one-second
    // delay.
    Start(19);
    Popups().HideAll();
    Flow()->WinLevel();
    world->StepSeconds(0.9);
    EXPECT_FALSE(Popups().PopupRate->IsShown());
    world->StepSeconds(0.2);
    EXPECT_TRUE(Popups().PopupRate->IsShown());
}

}  // namespace
