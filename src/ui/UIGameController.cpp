/*
 * Drives the in-game overlay through its playing, tutorial, hint and win looks and turns button
 * presses into hints, gems, ads and level loads. Awake registers the object with the hub and Start
 * keeps it alive across scene loads, so the level's game controller is looked up at each use
 * instead of being kept. Gems are spent and credited through the main controller, while the
 * counter and the flying icons are updated beside it. Rewarded ads hand control back through
 * callbacks to HintAdReward or ClaimMoreReward. The playing and win states share _isWinShown,
 * which lets the delayed button routine notice an early win.
 */
#include "ui/UIGameController.h"

#include "ads/AdController.h"
#include "analytics/AnalyticController.h"
#include "core/CONST.h"
#include "core/ConfigDebug.h"
#include "core/ConfigGame.h"
#include "core/DataManager.h"
#include "core/Hub.h"
#include "core/MainController.h"
#include "crossads/CrossVideoAdController.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/LevelSceneManager.h"
#include "puzzle/GameController.h"
#include "puzzle/HandPointHint.h"
#include "recognition/DrawDetector.h"
#include "stories/StoriesController.h"
#include "ui/ButtonHintAd.h"
#include "ui/PopupAddGem.h"
#include "ui/PopupController.h"
#include "ui/PopupDebug.h"
#include "ui/PopupGDPR.h"
#include "ui/PopupLoading.h"
#include "ui/PopupSetting.h"
#include "ui/PopupUpdateNewVersion.h"

namespace {

constexpr float POP_IN_SCALE = 0.8f;
constexpr float POP_IN_SECONDS = 0.3f;
constexpr float SHOW_BUTTONS_DELAY = 0.5f;

// HUD elements pop in: from 0.8 of their size to full size with a bounce.
void PopIn(engine::Node& node) {
    // The scale is reset before the tween starts, so a size left by an earlier tween, such as the
    // one in SetUIOnHint, does not carry over.
    node.SetActive(true);
    node.Transform().localScale = engine::Vector3{1, 1, 1} * POP_IN_SCALE;
    engine::Tweens::Scale(node, 1.0f, POP_IN_SECONDS)->SetEase(engine::Ease::OutBounce);
}

// Switches the component's whole node and ignores an unset reference, so callers need no check of
// their own.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) component->GetNode().SetActive(shown);
}
void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// The saved level counts from 0 and the logged one from 1: a stored 4 is reported as 5.
int LevelNumber() { return DataManager::Instance().UserData.CurrentLevel() + 1; }

// The loaded level's game controller; none while no level scene is loaded.
GameController* FindGameController(const engine::World* world) {
    return world != nullptr ? world->FindObjectOfType<GameController>() : nullptr;
}

// A loaded level that cannot take a drawing (a picture without a puzzle, a level whose drawing
// is locked): a hint there would be sold for nothing. No level loaded says nothing against it.
bool LevelRefusesDrawing(const engine::World* world) {
    GameController* controller = FindGameController(world);
    if (controller == nullptr) return false;
    return controller->Puzzle() == nullptr || !controller->DrawDetector || !controller->DrawDetector->IsCanDraw();
}

template <class Popup>
void ShowPopup(const engine::Ref<Popup>& popup) {
    if (popup) popup->Show();
}

}  // namespace

void UIGameController::Awake() {
    BaseController::Awake();
    hub::Register(*this);
    // The level this run began on; SetUIOnPlaying measures progress from it before it lets the
    // promotion video load.
    _levelWhenStart = DataManager::Instance().UserData.CurrentLevel();
    if (BtnHintAds) _buttonHintAdLogic = BtnHintAds->GetComponent<ButtonHintAd>();
    // The level flow may start before the HUD and prepare the first video from its playing
    // switch; the configured weights must already be in place then.
    if (ConfigGame::EnableCrossAdVideo && CrossVideoAd && !ConfigGame::CrossAdVideoRateProduct.empty()) {
        CrossVideoAd->ListProductRate = ConfigGame::CrossAdVideoRateProduct;
    }
}

void UIGameController::Start() {
    BaseController::Start();
    engine::DontDestroyOnLoad(GetNode());
    // In the parent's canvas units: a window resized since start moves the screen position.
    if (BtnNext) _originPosBtnNext = BtnNext->Transform().localPosition();
    _counter.SetLabel(GemText.Get());
    _coins.SetUp(&GetNode(), IconGemInBoxGetGem.Get());
    AttachButtons();

    if (GemClaimMoreText) {
        // The extra payout in full: with 10 gems a win and a factor of 5 it reads 50, the same
        // product that ClaimMoreReward pays.
        GemClaimMoreText->SetText(std::to_string(ConfigGame::GemWinLevel * ConfigGame::MultipleGetGemAfterWatchVideoAd));
    }
    if (BonusGemText) BonusGemText->SetText("X" + std::to_string(ConfigGame::MultipleGetGemAfterWatchVideoAd));
    if (HintGemText) HintGemText->SetText(std::to_string(ConfigGame::GemSpendForHint));

    UpdateGemText();
    StartRoutine(EffWhenStart());
    PopupController* popups = hub::Popups();
    if (popups != nullptr) popups->HideAll();
    // HideAll has to come first, or it would close this popup again. The popup is due only if the
    // configured code is higher than this build's: 12 against 11 shows it, 11 against 11 does not.
    if (popups != nullptr && ConfigGame::LastestVersionCode > CONST::VERSION_CODE) ShowPopup(popups->PopupUpdateNewVersion);
    if (ConfigDebug::DisableAllDebugForBuild) {
        SetShown(BtnDebug, false);
        SetShown(BtnReplay, false);
    }
    if (HandPointHint) HandPointHint->Hide();
    SetUpCrossVideoAd();
}

// The promotion video of the win screen reports its shows and taps to analytics; switched off,
// its slot is deactivated.
void UIGameController::SetUpCrossVideoAd() {
    if (!CrossVideoAd) return;
    if (!ConfigGame::EnableCrossAdVideo) {
        CrossVideoAd->GetNode().SetActive(false);
        return;
    }
    CrossVideoAd->Hide();
    if (!ConfigGame::CrossAdVideoRateProduct.empty()) CrossVideoAd->ListProductRate = ConfigGame::CrossAdVideoRateProduct;
    // Both listeners capture nothing and ask the hub when the event arrives, so analytics need not
    // exist yet at this point.
    CrossVideoAd->ClickActionCallback.AddListener([](const std::string& id) {
        if (AnalyticController* analytics = hub::Analytics()) analytics->LogCrossAdVideoClick(id);
    });
    CrossVideoAd->ShowActionCallback.AddListener([](const std::string& id) {
        if (AnalyticController* analytics = hub::Analytics()) analytics->LogCrossAdVideoShow(id);
    });
}

// The first rewarded load goes out on the first frame the ad network is ready.
void UIGameController::Update() {
    if (_isLoadRewardFirstTime) return;
    AdController* ads = hub::Ads();
    if (ads == nullptr || !ads->IsInitialized()) return;
    ads->LoadRewardAds();
    _isLoadRewardFirstTime = true;
}

void UIGameController::AttachButtons() {
    // Builds a press handler from a pointer to one of PopupController's popup members. The
    // controller is fetched at press time; without one the press does nothing.
    auto show = [](auto member) {
        return [member] {
            if (PopupController* popups = hub::Popups()) ShowPopup(popups->*member);
        };
    };
    if (BtnSetting) BtnSetting->onClick.AddListener(show(&PopupController::PopupSetting));
    if (BtnGemBox) BtnGemBox->onClick.AddListener(show(&PopupController::PopupAddGem));
    if (BtnDebug) BtnDebug->onClick.AddListener(show(&PopupController::PopupDebug));
    if (BtnHint) BtnHint->onClick.AddListener([this] { OnHintPressed(); });
    if (BtnHintAds) BtnHintAds->onClick.AddListener([this] { OnHintAdsPressed(); });
    if (BtnNext) BtnNext->onClick.AddListener([this] { OnNextPressed(); });
    if (BtnClaimMore) BtnClaimMore->onClick.AddListener([this] { OnClaimMorePressed(); });
    if (BtnReplay) BtnReplay->onClick.AddListener([this] { OnReplayPressed(); });
}

// --- start routine and banner -------------------------------------------------------------------

engine::Routine UIGameController::EffWhenStart() {
    ::MainController* main = hub::Main();
    StoriesController* story = hub::Story();
    // The story plays only if all four conditions hold. If one fails, the banner is started here
    // and an existing story controller is disabled.
    if (main != nullptr && main->IsFirstTimeOpen && ConfigGame::EnableStartStory && story != nullptr) {
        // The story sets up the banner when it ends.
        story->Manga();
    } else {
        InitBannerAd();
        if (story != nullptr) story->SetDisable();
    }
    co_await engine::EndOfFrame{};
    SetShown(BtnSetting, false);
    SetShown(BtnGemBox, false);
    co_await engine::Seconds{SHOW_BUTTONS_DELAY};
    if (BtnSetting) PopIn(BtnSetting->GetNode());
    if (ConfigGame::EnableMoneyInGame && BtnGemBox) PopIn(BtnGemBox->GetNode());
    PopupController* popups = hub::Popups();
    // Consent is requested after the buttons have been brought in, and only while it has not been
    // accepted.
    if (popups != nullptr && ConfigGame::EnableGDPR && !DataManager::Instance().UserData.IsAcceptGDPR()) {
        ShowPopup(popups->PopupGDPR);
    }
}

// Chooses the indicator by the same tests as StopLoadingWatchRewardAd, so the two must change
// together or an indicator could be started and never stopped.
void UIGameController::StartLoadingWatchRewardAd() {
    if (ConfigGame::EnableMoneyInGame) {
        if (PopupController* popups = hub::Popups()) ShowPopup(popups->PopupLoading);
    } else if (BtnHintAds && BtnHintAds->GetNode().ActiveSelf() && _buttonHintAdLogic) {
        _buttonHintAdLogic->SetLoading();
    }
}

void UIGameController::StopLoadingWatchRewardAd() {
    if (ConfigGame::EnableMoneyInGame) {
        PopupController* popups = hub::Popups();
        if (popups != nullptr && popups->PopupLoading) popups->PopupLoading->Hide();
    } else if (BtnHintAds && BtnHintAds->GetNode().ActiveSelf() && _buttonHintAdLogic) {
        _buttonHintAdLogic->SetLoadDone();
    }
}

void UIGameController::InitBannerAd() {
    SetShown(PanelBannerAd, true);
    StartRoutine(HandleAfterSceneLoaded());
}

engine::Routine UIGameController::HandleAfterSceneLoaded() {
    // Lets the current frame finish before the banner is requested; the panel has already been
    // shown by InitBannerAd.
    co_await engine::EndOfFrame{};
    if (AdController* ads = hub::Ads()) ads->LoadBannerBotWhenLoadSceneGameDone();
    co_await engine::NextFrame{};
}

// --- state switches -----------------------------------------------------------------------------

void UIGameController::SetUIOnPlaying() {
    // Cleared before the delayed routine is started, because that routine gives up when it finds
    // the flag set.
    _isWinShown = false;
    SetShown(BtnNext, false);
    SetShown(BtnClaimMore, false);
    // Undoes the lock that SetUIOnHint puts on the button; its reduced size is reset when PopIn
    // shows it again.
    if (BtnHint) BtnHint->SetInteractable(true);
    SetShown(DescText, false);
    SetShown(BtnReplay, false);
    SetShown(BoxGemWin, false);
    StartRoutine(DelayShowButtonOnUIPlaying());
    if (ConfigGame::EnableCrossAdVideo && CrossVideoAd) {
        CrossVideoAd->Hide();
        LevelSceneManager* flow = hub::LevelFlow();
        // Both tests work on level indices. If the run began at 5 and the configured distance is
        // 3, the video loads from index 8 on, provided the tutorial bound has been reached too.
        if (flow != nullptr && flow->CurrentLevel() >= ConfigGame::LevelForTutorial &&
            flow->CurrentLevel() - _levelWhenStart >= ConfigGame::NumberLevelForStartShowCrossAdVideo) {
            CrossVideoAd->InitAds();
        }
    }
}

engine::Routine UIGameController::DelayShowButtonOnUIPlaying() {
    co_await engine::Seconds{SHOW_BUTTONS_DELAY};
    // A level won within its first half second keeps its win screen: a hint button there would
    // sell a hint for a level already solved.
    if (_isWinShown) co_return;
    // One hint button at most is offered: the gem-priced one with the gem economy, the ad-paid one
    // without it.
    if (ConfigGame::EnableMoneyInGame) {
        if (BtnHint) PopIn(BtnHint->GetNode());
        SetShown(BtnHintAds, false);
    } else {
        if (BtnHintAds) PopIn(BtnHintAds->GetNode());
        SetShown(BtnHint, false);
    }
    LevelSceneManager* flow = hub::LevelFlow();
    // Comes after the choice above so that it can override it. With a level count of 50, indices
    // from 49 up get no hint button, nor do those from MAX_LEVEL up.
    if (LevelRefusesDrawing(GetWorld()) ||
        (flow != nullptr && (flow->CurrentLevel() >= flow->GetNumLevel() - 1 || flow->CurrentLevel() >= CONST::MAX_LEVEL))) {
        SetShown(BtnHint, false);
        SetShown(BtnHintAds, false);
    }
}

void UIGameController::SetLevelTitle(int levelVal) {
    if (LevelTitle) LevelTitle->SetText("LEVEL " + std::to_string(levelVal + 1));
}

// Call it after SetUIOnPlaying, which would hide DescText again.
void UIGameController::SetUIOnTutorial() {
    SetShown(BtnClaimMore, false);
    SetShown(BtnHint, false);
    SetShown(BtnHintAds, false);
    SetShown(DescText, true);
}

void UIGameController::SetTutorialPrompt(const std::string& prompt) {
    // The bubble's inner width and its largest and smallest type.
    constexpr float BUBBLE_TEXT_WIDTH = 660, FONT_SIZE = 40, MIN_FONT_SIZE = 30;
    if (!DescText) return;
    DescText->SetText(prompt.empty() ? std::string(TUTORIAL_LINE) : prompt + "\n" + TUTORIAL_PROMPT_FOLLOW);
    // Starts from full size each time, since an earlier prompt may have shrunk the type. The loop
    // steps from 40 to 38 and so on down to 30, where it stops even if the text is still wider
    // than the bubble.
    DescText->fontSize = FONT_SIZE;
    while (DescText->fontSize > MIN_FONT_SIZE && DescText->preferredWidth() > BUBBLE_TEXT_WIDTH) DescText->fontSize -= 2;
}

void UIGameController::SetUIOnHint() {
    if (!BtnHint) return;
    BtnHint->SetInteractable(false);
    engine::Tweens::Scale(BtnHint->GetNode(), POP_IN_SCALE, POP_IN_SECONDS);
}

void UIGameController::SetUIOnWin() {
    // Makes a DelayShowButtonOnUIPlaying that is still waiting end without bringing a hint button
    // back.
    _isWinShown = true;
    if (AdController* ads = hub::Ads()) ads->SetResetWaitShowReward();
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogEvent("gameplay_next", "level_name", LevelNumber());
    LevelSceneManager* flow = hub::LevelFlow();
    // The index is raised by 1 before the comparison: a configured 3 offers the button from index
    // 2, the third level.
    bool claimMore = ConfigGame::EnableMoneyInGame && flow != nullptr &&
                     flow->CurrentLevel() + 1 >= ConfigGame::LevelStartShowButtonClaim;
    if (BtnNext) {
        // Beside Claim more, Next stands at its laid-out place; without it, Next takes the hint
        // button's. The first is a local position and the second a world position, so the two
        // setters cannot be swapped.
        if (claimMore || !BtnHint) {
            BtnNext->Transform().SetLocalPosition(_originPosBtnNext);
        } else {
            BtnNext->Transform().SetPosition(BtnHint->Transform().position());
        }
    }
    if (HandPointHint) HandPointHint->Hide();
    if (claimMore && BtnClaimMore) PopIn(BtnClaimMore->GetNode());
    SetShown(BtnHint, false);
    SetShown(BtnHintAds, false);
    SetShown(DescText, false);
    SetShown(BtnReplay, !ConfigDebug::DisableAllDebugForBuild);
    if (BtnNext) PopIn(BtnNext->GetNode());
    if (ConfigGame::EnableMoneyInGame) StartRoutine(MoneyWinEff());
    if (ConfigGame::EnableCrossAdVideo && CrossVideoAd) CrossVideoAd->Show();
}

// --- buttons -----------------------------------------------------------------------------------

void UIGameController::OnHintPressed() {
    if (HandPointHint) HandPointHint->Hide();
    ::MainController* main = hub::Main();
    // Tested before SpendGem, so a hint the level would refuse costs no gems.
    if (main == nullptr || LevelRefusesDrawing(GetWorld())) return;
    // A false result means the gems were not spent: the add-gem popup opens and neither the hint
    // nor its analytics follow.
    if (!main->SpendGem(ConfigGame::GemSpendForHint)) {
        if (PopupController* popups = hub::Popups()) ShowPopup(popups->PopupAddGem);
        return;
    }
    if (GameController* controller = FindGameController(GetWorld())) controller->ShowHint();
    SetShown(BtnHint, false);
    if (AnalyticController* analytics = hub::Analytics()) {
        analytics->LogEvent("gameplay_hint", "level_name", LevelNumber());
        analytics->LogEconomySpend("Hint", "Gem", ConfigGame::GemSpendForHint);
    }
}

void UIGameController::OnHintAdsPressed() {
    if (AnalyticController* analytics = hub::Analytics()) analytics->AdVideoPositionName = "Hint";
    if (HandPointHint) HandPointHint->Hide();
    // Tested before the ad is requested, so nobody watches one for a hint the level would refuse.
    if (LevelRefusesDrawing(GetWorld())) return;
    if (_buttonHintAdLogic) _buttonHintAdLogic->SetLoading();
    // The reward arrives later, possibly after the HUD is gone. The callback can test this
    // reference, which it could not do with a bare this.
    engine::Ref<UIGameController> self(this);
    if (AdController* ads = hub::Ads()) {
        ads->ShowRewardAds([self] {
            if (self) self->HintAdReward();
        });
    }
}

// The ad was the price, so no gems are taken and the log gets a watched video in place of an
// economy spend.
void UIGameController::HintAdReward() {
    if (GameController* controller = FindGameController(GetWorld())) controller->ShowHint();
    SetShown(BtnHintAds, false);
    if (AnalyticController* analytics = hub::Analytics()) {
        analytics->LogWatchVideoAd("Hint", "Hint");
        analytics->LogEvent("gameplay_hint", "level_name", LevelNumber());
    }
}

void UIGameController::OnNextPressed() {
    // Done before the load, while the finished level's controller can still be found.
    if (GameController* controller = FindGameController(GetWorld())) controller->HideAll();
    // The level load does not wait for the interstitial.
    if (AdController* ads = hub::Ads()) ads->ShowFullAdsWithMinDelay();
    if (LevelSceneManager* flow = hub::LevelFlow()) flow->LoadNextLevel();
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogEconomyEarn("WinLevel", "Gem", ConfigGame::GemWinLevel);
}

void UIGameController::OnClaimMorePressed() {
    if (AnalyticController* analytics = hub::Analytics()) analytics->AdVideoPositionName = "ClaimMore";
    engine::Ref<UIGameController> self(this);
    if (AdController* ads = hub::Ads()) {
        ads->ShowRewardAds([self] {
            if (self) self->ClaimMoreReward();
        });
    }
}

void UIGameController::ClaimMoreReward() {
    HandleWhenClaimMore();
    // Paid on top of the win gems that MoneyWinEff credits: 10 a win and a factor of 5 give 50
    // here, 60 in total.
    int gems = ConfigGame::GemWinLevel * ConfigGame::MultipleGetGemAfterWatchVideoAd;
    // The box only supplies the starting position; false tells EffCoinFlying that the gems still
    // have to be added.
    if (BoxGemWin) EffCoinFlying(gems, BoxGemWin->Transform().position(), false);
    if (AnalyticController* analytics = hub::Analytics()) {
        analytics->LogWatchVideoAd("Gem", "ClaimMore");
        analytics->LogEconomyEarn("ClaimMore", "Gem", gems);
    }
}

void UIGameController::HandleWhenClaimMore() {
    SetShown(BtnClaimMore, false);
    // With Claim more gone, Next slides to the place SetUIOnWin gives it when that button is not
    // offered.
    if (BtnNext && BtnHint) engine::Tweens::Move(BtnNext->GetNode(), BtnHint->Transform().position(), POP_IN_SECONDS);
}

void UIGameController::OnReplayPressed() {
    LevelSceneManager* flow = hub::LevelFlow();
    if (flow == nullptr) return;
    // Has to precede the load, which is the same call that Next makes.
    flow->CalculateReplay();
    flow->LoadNextLevel();
}

// --- gems --------------------------------------------------------------------------------------

void UIGameController::UpdateGemText() { _counter.UpdateGemText(); }
void UIGameController::UpdateGemText(int valEnd) { _counter.UpdateGemText(valEnd); }
void UIGameController::UpdateGemTween(int val, float delay) { _counter.UpdateGemTween(val, delay); }
void UIGameController::TweenNumber(int from, int to, engine::Text* label, float delay) {
    _counter.TweenNumber(from, to, label, delay);
}

engine::Routine UIGameController::MoneyWinEff() {
    SetShown(BoxGemWin, true);
    if (BoxGemWinText) BoxGemWinText->SetText(" +" + std::to_string(ConfigGame::GemWinLevel));
    // Credited before the wait, so the balance does not depend on this routine reaching its end.
    // The counter's tween is delayed by the same second for which the box stays up.
    if (::MainController* main = hub::Main()) main->AddGemSilent(ConfigGame::GemWinLevel);
    UpdateGemTween(ConfigGame::GemWinLevel, 1.0f);
    co_await engine::Seconds{1.0f};
    SetShown(BoxGemWin, false);
    // Passes true because the gems were added above; false would pay them a second time.
    if (IconGemInBoxWin) EffCoinFlying(ConfigGame::GemWinLevel, IconGemInBoxWin->Transform().position(), true);
}

void UIGameController::EffCoinFlying(int val, engine::Vector3 posStart, bool isAddGemSilent) {
    if (!isAddGemSilent) {
        if (::MainController* main = hub::Main()) main->AddGemSilent(val);
        UpdateGemTween(val, 0.0f);
    }
    _coins.FlyIcons(val, posStart);
}

void UIGameController::CoinFly(int index, int money, engine::Vector3 posStart) { _coins.CoinFly(index, money, posStart); }
