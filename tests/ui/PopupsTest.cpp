/*
 * Drives the popups of a running game with injected taps, keys and text, and checks what each
 * press leaves behind: which popup is shown, what is stored, which analytics lines are written and
 * which links are opened. The main fixture starts the game and hides the popups before each test;
 * a test then opens a popup, waits for its opening punch and taps its buttons. World time moves by
 * explicit steps, which lets the timers be checked to a tenth of a second. The offline test at the
 * end starts the game itself, because the connection is a start option.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "audio/AudioController.h"
#include "core/AppSettings.h"
#include "core/ConfigGame.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "levels/LevelSceneManager.h"
#include "stories/StoriesController.h"
#include "platform/FullScreenAdOverlay.h"
#include "ui/Box5Star.h"
#include "ui/ButtonEffect.h"
#include "ui/PopupAddGem.h"
#include "ui/PopupDebug.h"
#include "ui/PopupGDPR.h"
#include "ui/PopupLoading.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupRate.h"
#include "ui/PopupSetting.h"
#include "ui/PopupUpdateNewVersion.h"
#include "ui/StarRate.h"

namespace {

class PopupsTest : public test::PopupFixture {
protected:
    // Counts the stars that look lit, so that the display can be checked apart from the number the
    // box reports.
    int LitStars(PopupRate& rate) const {
        int lit = 0;
        for (const auto& star : rate.Box5Star->ArrStar) lit += star->IsLit() ? 1 : 0;
        return lit;
    }
    // Star ids start at 1 and the array at 0: id 3 presses element 2. An id of 0 would wrap to a
    // huge index, so callers must pass 1 or more.
    void TapStar(PopupRate& rate, int id) { TapButton(rate.Box5Star->ArrStar[static_cast<std::size_t>(id - 1)]->GetNode().GetComponent<engine::Button>()); }
};

TEST_F(PopupsTest, EveryPopupIsBuiltHiddenFromItsTemplateWithThePressEffectOnItsButtons) {
    PopupController& popups = *Popups();
    // The list is kept by hand: a popup added to the controller is checked here only once it is
    // entered.
    PopupBase* const all[] = {popups.PopupAddGem.Get(), popups.PopupSetting.Get(), popups.PopupRate.Get(),
                              popups.PopupGDPR.Get(), popups.PopupUpdateNewVersion.Get(),
                              popups.PopupNoInternet.Get(), popups.PopupLoading.Get(), popups.PopupDebug.Get()};
    for (PopupBase* popup : all) {
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(popup->GetNode().Name());
        EXPECT_FALSE(popup->IsShown());
        EXPECT_TRUE(popup->MainObj);
        // The popups are hidden at this point, so the search has to reach inactive nodes too; with
        // no button found, the loop would check nothing.
        for (auto* button : popup->GetNode().GetComponentsInChildren<engine::Button>(true)) {
            EXPECT_NE(button->GetNode().GetComponent<InstantPlay::ButtonEffect>(), nullptr) << button->GetNode().Name();
        }
    }
    EXPECT_FALSE(popups.PopupLoading->BtnClose);  // the veil has no way out but its timer
    EXPECT_FALSE(engine::Log::RecentContains("left out"));
}

TEST_F(PopupsTest, ShowPunchesThePanelAndEveryShowPunchesAgain) {
    PopupNoInternet& popup = *Popups()->PopupNoInternet;
    popup.Show();
    world->StepSeconds(0.05);
    // At 0.05 s the panel is in the middle of its punch; at 0.35 s, below, it has settled back to
    // its full size.
    EXPECT_NE(popup.MainObj->Transform().localScale.x, 1.0f);
    world->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(popup.MainObj->Transform().localScale.x, 1.0f);
    // Shown again without being hidden first: the punch must restart even on an open popup.
    popup.Show();
    world->StepSeconds(0.05);
    EXPECT_NE(popup.MainObj->Transform().localScale.x, 1.0f);
    EXPECT_TRUE(popup.IsShown());
}

TEST_F(PopupsTest, RateLightsTheStarsUpToThePressedOneAndStartsDarkEachTime) {
    PopupRate& rate = *Popups()->PopupRate;
    Open(rate);
    EXPECT_NE(LastEvent("rate_show").find(R"("rate_position":0)"), std::string::npos) << LastEvent("rate_show");
    TapStar(rate, 3);
    EXPECT_EQ(LitStars(rate), 3);
    // Pressing a lower star darkens those above it: from three lit stars, star 1 leaves one.
    TapStar(rate, 1);
    EXPECT_EQ(LitStars(rate), 1);
    EXPECT_EQ(rate.Box5Star->GetNumStar(), 1);
    EXPECT_TRUE(engine::Log::RecentContains("Star Change: 1"));

    // A hidden popup keeps no rating: opening it again starts from zero stars and logs a second
    // show.
    rate.Hide();
    Open(rate);
    EXPECT_EQ(LitStars(rate), 0);
    EXPECT_EQ(rate.Box5Star->GetNumStar(), 0);
    EXPECT_EQ(CountEvents("rate_show"), 2);
}

TEST_F(PopupsTest, RateOpensTheStorePageWhateverTheStarsAndRemembersIt) {
    PopupRate& rate = *Popups()->PopupRate;
    // Zero stands for pressing Rate without touching a star, which still submits and opens the
    // store. The second round reopens the popup, whose stars start dark again, so it submits 4.
    for (int stars : {0, 4}) {
        SCOPED_TRACE(stars);
        // Links gather over the whole test; clearing them lets each round expect exactly one.
        opened.clear();
        Open(rate);
        if (stars > 0) TapStar(rate, stars);
        TapButton(rate.BtnRate);
        EXPECT_FALSE(rate.IsShown());
        EXPECT_TRUE(DataManager::Instance().SettingData.HasRate());
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], "market://details?id=" + AppSettings::PackageName);
        EXPECT_NE(LastEvent("rate_submit").find("\"rate_star\":" + std::to_string(stars)), std::string::npos);
    }
    EXPECT_EQ(CountEvents("rate_not_now"), 0);
}

TEST_F(PopupsTest, OnlyTheCloseButtonRaisesTheCloseEvent) {
    PopupRate& rate = *Popups()->PopupRate;
    int closed = 0;
    rate.CloseCallback.AddListener([&] { ++closed; });
    Open(rate);
    // Hiding from code is not a choice by the player, so it raises no close event; the tap on the
    // close button below raises exactly one.
    Popups()->HideAll();
    EXPECT_FALSE(rate.IsShown());
    EXPECT_EQ(closed, 0);
    Open(rate);
    TapButton(rate.BtnClose);
    EXPECT_FALSE(rate.IsShown());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CountEvents("rate_not_now"), 1);
    // Closing counts as "not now": the player is not marked as having rated.
    EXPECT_FALSE(DataManager::Instance().SettingData.HasRate());
}

TEST_F(PopupsTest, ConsentIsRecordedAndLoggedOnlyWhenAccepted) {
    PopupGDPR& consent = *Popups()->PopupGDPR;
    Open(consent);
    ASSERT_TRUE(consent.Desc);
    EXPECT_NE(consent.Desc->text().find("advertising ID"), std::string::npos);
    TapButton(consent.BtnPrivacyPolicy);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], AppSettings::PrivacyPolicyUri);
    // Reading the policy is not an answer, so the popup stays open for one.
    EXPECT_TRUE(consent.IsShown());

    TapButton(consent.BtnClose);
    EXPECT_FALSE(consent.IsShown());
    EXPECT_FALSE(DataManager::Instance().UserData.IsAcceptGDPR());
    EXPECT_EQ(CountEvents("general_accept_gdpr"), 0);

    Open(consent);
    TapButton(consent.BtnAccpet);
    EXPECT_FALSE(consent.IsShown());
    EXPECT_TRUE(DataManager::Instance().UserData.IsAcceptGDPR());
    // The consent has to be in the stored user data as well as in the object in memory, or it
    // would be asked for again at the next start.
    EXPECT_NE(Stored("UserData").find(R"("IsAcceptGDPR":true)"), std::string::npos);
    EXPECT_EQ(CountEvents("general_accept_gdpr"), 1);
}

TEST_F(PopupsTest, ConsentClosedIsAskedAgainAtTheNextStartAndAcceptedIsNot) {
    // Each start builds a new world, so the popup is fetched again through Popups() every time; a
    // reference kept from before the start would point into the old one.
    StartGame();  // a second start: the HUD asks again, as nothing was recorded
    ASSERT_TRUE(Popups()->PopupGDPR->IsShown());
    TapButton(Popups()->PopupGDPR->BtnClose);
    EXPECT_FALSE(Popups()->PopupGDPR->IsShown());
    StartGame();
    ASSERT_TRUE(Popups()->PopupGDPR->IsShown());
    TapButton(Popups()->PopupGDPR->BtnAccpet);
    StartGame();
    EXPECT_FALSE(Popups()->PopupGDPR->IsShown());
}

TEST_F(PopupsTest, UpdateOpensTheStoreAndStaysOpenNoInternetClosesOnOk) {
    PopupUpdateNewVersion& update = *Popups()->PopupUpdateNewVersion;
    Open(update);
    TapButton(update.BtnUpdate);
    // Opening the store does not dismiss this popup, unlike the rate popup, which hides once its
    // button is pressed.
    EXPECT_TRUE(update.IsShown());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "market://details?id=" + AppSettings::PackageName);

    PopupNoInternet& offline = *Popups()->PopupNoInternet;
    Open(offline);
    TapButton(offline.BtnOk);
    EXPECT_FALSE(offline.IsShown());
}

TEST_F(PopupsTest, AddGemShowsTheRewardOfOneVideo) {
    ConfigGame::GemByWatchAd = 75;
    PopupAddGem& addGem = *Popups()->PopupAddGem;
    Open(addGem);
    EXPECT_EQ(addGem.GemText->text(), "+75");
    ConfigGame::GemByWatchAd = 50;
    // Opened again while still shown: the text is refreshed by every show, so a reward changed in
    // between appears at once.
    Open(addGem);
    EXPECT_EQ(addGem.GemText->text(), "+50");
}

TEST_F(PopupsTest, LoadingVeilHidesTenSecondsAfterItWasLastShown) {
    PopupLoading& veil = *Popups()->PopupLoading;
    veil.Show();
    world->StepSeconds(6);
    veil.Show();  // restarts the ten seconds
    // The clock is at 15.9 s, just before the restarted timer ends at 16 s. Had the second show
    // not restarted it, the veil would have gone at 10 s.
    world->StepSeconds(9.9);
    EXPECT_TRUE(veil.IsShown());
    world->StepSeconds(0.2);
    EXPECT_FALSE(veil.IsShown());
}

TEST_F(PopupsTest, HideAllEndsTheLoadingVeilsTimer) {
    PopupLoading& veil = *Popups()->PopupLoading;
    veil.Show();
    world->StepSeconds(3);
    Popups()->HideAll();
    world->StepSeconds(4);
    veil.Show();  // shown at 7 s: an old timer would hide it at 10 s
    // Reaches 16.9 s, past the old timer's end at 10 s and just short of the new one's at 17 s.
    world->StepSeconds(9.9);
    EXPECT_TRUE(veil.IsShown());
    world->StepSeconds(0.2);
    EXPECT_FALSE(veil.IsShown());
}

TEST_F(PopupsTest, SettingsSwitchesWorkInsideThePopupAndContinueCloses) {
    PopupSetting& settings = *Popups()->PopupSetting;
    Open(settings);
    // The path is relative to the popup's node, so it depends on the node names in the template.
    TapIn(settings, "MainObj/Music/Toggle");
    EXPECT_FALSE(DataManager::Instance().SettingData.Music());
    EXPECT_FALSE(Hub()->Audio->IsMusicPlaying());
    EXPECT_EQ(CountEvents("setting_music"), 1);
    EXPECT_EQ(CountEvents("cross_icon_show"), 0);  // the icon list is off by default
    TapButton(settings.BtnContinue);
    EXPECT_FALSE(settings.IsShown());

    ConfigGame::EnableCrossAdScroll = true;
    Open(settings);
    EXPECT_NE(LastEvent("cross_icon_show").find(R"("cross_icon_position":"popup_setting")"), std::string::npos);
    // This setting is static and outlives the popup, so it is switched off again; the zero count
    // above relies on it being off.
    ConfigGame::EnableCrossAdScroll = false;
}

TEST_F(PopupsTest, DebugPanelTakesAndGivesAThousandGems) {
    PopupDebug& debug = *Popups()->PopupDebug;
    Open(debug);
    ASSERT_EQ(DataManager::Instance().UserData.Gem(), 250);
    TapButton(debug.BtnAddGem);
    EXPECT_EQ(DataManager::Instance().UserData.Gem(), 1250);
    // Two thousand are taken from 1250: the first press leaves 250, and the second stops at 0
    // instead of reaching -750.
    TapButton(debug.BtnDiffGem);
    TapButton(debug.BtnDiffGem);
    EXPECT_EQ(DataManager::Instance().UserData.Gem(), 0);  // not below zero
    EXPECT_TRUE(debug.IsShown());
}

TEST_F(PopupsTest, DebugStoryButtonsPlayTheirStoryAndClose) {
    PopupDebug& debug = *Popups()->PopupDebug;
    StoriesController& story = *Hub()->Story;
    Open(debug);
    TapButton(debug.BtnStoryManga);
    EXPECT_FALSE(debug.IsShown());
    EXPECT_TRUE(story.MangaObj->ActiveInHierarchy());
    // One second beyond the manga page's time, by which the story must have closed by itself.
    world->StepSeconds(StoriesController::MANGA_PAGE_SECONDS + 1);
    EXPECT_FALSE(story.MangaObj->ActiveInHierarchy());

    Open(debug);
    TapButton(debug.BtnStoryFilm);
    EXPECT_FALSE(debug.IsShown());
    EXPECT_TRUE(story.ShortFilmObj->ActiveInHierarchy());
}

TEST_F(PopupsTest, DebugGotoJumpsToAGoodLevelAndClosesOnARefusedOne) {
    PopupDebug& debug = *Popups()->PopupDebug;
    LevelSceneManager& levels = *Hub()->LevelSceneManager;
    struct Case {
        const char* typed;
        bool closes;
        int level;  // the current level index afterwards
    };
    // The cases share one running game, so their order matters: the refused entries expect level
    // 0, which holds only while the jump to level 3 comes last.
    const Case cases[] = {
        {"abc", false, 0}, {"", false, 0}, {"3x", false, 0},  // not numbers: the panel stays
        {"0", true, 0},    {"9999", true, 0},                 // refused: closes, nothing loads
        {" 3 ", true, 2},                                     // level 3 is index 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Open(debug);
        debug.InputLevel->SetText(c.typed);
        TapButton(debug.BtnGoto);
        EXPECT_EQ(debug.IsShown(), !c.closes);
        EXPECT_EQ(levels.CurrentLevel(), c.level);
        EXPECT_EQ(DataManager::Instance().UserData.CurrentLevel(), c.level);
        // Needed after the entries that leave the panel open, so that the next case starts from a
        // closed one.
        debug.Hide();
    }
    // The level index changes with the tap, but the scene gets a few frames to load before its
    // name is checked.
    world->StepFrames(3);
    EXPECT_EQ(world->ActiveScene().Name(), "Level3");
    EXPECT_EQ(PopupDebug::ParseLevelNumber("+12"), 12);
    // Eleven digits do not fit a 32-bit int; the result is no number rather than a wrapped one.
    EXPECT_EQ(PopupDebug::ParseLevelNumber("99999999999"), std::nullopt);
}

TEST_F(PopupsTest, EscapeClosesTheTopmostPopupAsItsCloseButtonWould) {
    PopupRate& rate = *Popups()->PopupRate;
    PopupNoInternet& offline = *Popups()->PopupNoInternet;
    Open(rate);
    Open(offline);  // drawn over the rate popup
    // One key press closes one popup: the first takes the upper popup only, and the second reaches
    // the rate popup.
    events->InjectKey(engine::KeyCode::Escape);
    world->StepFrames(1);
    EXPECT_FALSE(offline.IsShown());
    EXPECT_TRUE(rate.IsShown());
    events->InjectKey(engine::KeyCode::Escape);
    world->StepFrames(1);
    EXPECT_FALSE(rate.IsShown());
    EXPECT_EQ(CountEvents("rate_not_now"), 1);  // as the close button logs it

    PopupLoading& veil = *Popups()->PopupLoading;
    Open(veil);
    events->InjectKey(engine::KeyCode::Escape);
    world->StepFrames(1);
    EXPECT_TRUE(veil.IsShown());  // no close button: the veil waits for its timer
}

// A full-screen ad lies over every popup: Escape is its, whether or not it can close yet, and the
// popup under it (whose close would log "rate_not_now") stays.
TEST_F(PopupsTest, EscapeActsOnAFullScreenAdBeforeThePopupsUnderIt) {
    struct Case {
        const char* name;
        bool rewarded;
        double secondsShown;
        bool closes;
    };
    PopupRate& rate = *Popups()->PopupRate;
    // The close button is due after 5 s, so 0.1 s and 5.5 s fall on either side of it. No case
    // comes near the 15 s needed for the reward, so the reward count must stay 0.
    for (const Case& c : {Case{"a rewarded video closes early, as its button would", true, 0.1, true},
                          Case{"an interstitial before its close button takes the key", false, 0.1, false},
                          Case{"an interstitial with its close button closes", false, 5.5, true}}) {
        SCOPED_TRACE(c.name);
        Open(rate);
        platform::FullScreenAdOverlay::Spec spec;
        spec.isRewarded = c.rewarded;
        spec.closeAfterSeconds = 5;
        spec.rewardSeconds = 15;
        int closed = 0;
        int rewarded = 0;
        platform::FullScreenAdOverlay::Present(*world, spec, [&] { ++rewarded; }, [&] { ++closed; });
        world->StepSeconds(c.secondsShown);
        events->InjectKey(engine::KeyCode::Escape);
        world->StepFrames(1);
        EXPECT_EQ(closed, c.closes ? 1 : 0);
        EXPECT_EQ(world->FindObjectOfType<platform::FullScreenAdOverlay>() == nullptr, c.closes);
        EXPECT_EQ(rewarded, 0);
        EXPECT_TRUE(rate.IsShown());
        EXPECT_EQ(CountEvents("rate_not_now"), 0);
        // An ad still up must go before the round ends: its callbacks refer to this round's two
        // counters, and it would take the next round's Escape. The wait brings it past its five
        // seconds first.
        if (auto* ad = world->FindObjectOfType<platform::FullScreenAdOverlay>()) {
            world->StepSeconds(5.5);
            ad->Close();
            world->StepFrames(1);
        }
        rate.Hide();
        world->StepSeconds(0.4);
    }
    // With the ad gone the key reaches the popups again.
    Open(rate);
    events->InjectKey(engine::KeyCode::Escape);
    world->StepFrames(1);
    EXPECT_FALSE(rate.IsShown());
}

TEST_F(PopupsTest, EscapeWhileTypingEndsTheTypingFirst) {
    PopupDebug& debug = *Popups()->PopupDebug;
    Open(debug);
    // The tap gives the field the focus, which the injected text and the first Escape then act on.
    Tap(debug.InputLevel->GetNode());
    events->InjectText("12");
    world->StepFrames(1);
    EXPECT_TRUE(debug.InputLevel->isFocused());
    events->InjectKey(engine::KeyCode::Escape);
    world->StepFrames(1);
    EXPECT_FALSE(debug.InputLevel->isFocused());
    EXPECT_TRUE(debug.IsShown());
    // With the focus gone, the same key now closes the panel.
    events->InjectKey(engine::KeyCode::Escape);
    world->StepFrames(1);
    EXPECT_FALSE(debug.IsShown());
}

}  // namespace

namespace {

// Built on the plain game fixture because the popup fixture starts the game in its set-up with
// default options, leaving no place to ask for an offline start.
class OfflinePopupsTest : public test::GameUiFixture {};

// The add-gem offer on a device without a connection: the no-internet popup covers it, nothing
// is paid, and both can be closed one after the other.
TEST_F(OfflinePopupsTest, WatchingAnAdOfflineShowsNoInternetOverTheOffer) {
    platform::PlatformOptions options;
    options.offline = true;
    StartGame(options);
    PopupController& popups = *Hub()->Popup;
    // A new player is met by the consent popup, which would otherwise cover the offer.
    popups.HideAll();
    const int gems = DataManager::Instance().UserData.Gem();
    popups.PopupAddGem->Show();
    world->StepSeconds(0.4);
    Tap(popups.PopupAddGem->BtnWatchAd->GetNode());
    world->StepSeconds(0.5);
    EXPECT_TRUE(popups.PopupNoInternet->IsShown());
    EXPECT_TRUE(popups.PopupAddGem->IsShown());
    // Both popups are open, so being shown is not enough: the message must also be the one on top,
    // where its OK button can be tapped.
    EXPECT_EQ(popups.TopmostShown(), popups.PopupNoInternet.Get());
    EXPECT_EQ(DataManager::Instance().UserData.Gem(), gems);

    Tap(popups.PopupNoInternet->BtnOk->GetNode());
    EXPECT_FALSE(popups.PopupNoInternet->IsShown());
    // The offer is topmost again once the message has gone, so Escape now reaches it.
    events->InjectKey(engine::KeyCode::Escape);
    world->StepFrames(1);
    EXPECT_FALSE(popups.PopupAddGem->IsShown());
}

}  // namespace
