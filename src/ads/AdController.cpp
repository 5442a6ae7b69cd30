/*
 * Gates interstitials by level and elapsed time, and carries a rewarded-ad request through to its
 * reward. `Awake` finds the adapter and hands `InitAds` to the hub; `InitAds` subscribes to the
 * adapter's close event, which ends an interstitial in `HandleInterAdClose`. `LoadRewardAds` draws
 * the rewarded format, and later showing and load results follow that draw. When no ad is ready,
 * the action is parked in `RewardCloseCallback`, and the adapter's load result finishes the flow
 * only while that callback and `IsWaitLoadDoneAndShowReward` are both set.
 */
#include "ads/AdController.h"

#include "ads/AdNetworkController.h"
#include "analytics/AnalyticController.h"
#include "core/ConfigGame.h"
#include "core/DataManager.h"
#include "core/Hub.h"
#include "core/MainController.h"
#include "engine/Log.h"
#include "platform/IAdNetwork.h"
#include "platform/PlatformServices.h"
#include "ui/PopupController.h"
#include "ui/PopupNoInternet.h"
#include "ui/UIGameController.h"

void AdController::Awake() {
    BaseController::Awake();
    AdNetworkController = GetComponentInChildren<::AdNetworkController>(true);
    // `MinValue` stands for "not shown yet"; `CanShowInterstitialNow` tests for it before it
    // subtracts times.
    _lastTimeShowAds = DateTime::MinValue();
    _lastTimeShowVideoAds = DateTime::MinValue();
    // The hub is this node's ancestor; start-up initialises the ads through it.
    if (::MainController* hub = GetNode().GetComponentInParent<::MainController>()) {
        hub->AdController = this;
        // The hub keeps this handler, so it captures a `Ref` and tests it at the call instead of
        // relying on a bare `this`.
        engine::Ref<AdController> self(this);
        hub->InitializeAdsHandler = [self] {
            if (self) self->InitAds();
        };
    }
}

void AdController::OnDestroy() {
    BaseController::OnDestroy();
    // The listener captures a bare `this`, so it has to go before the controller does. An id of 0
    // means none is registered.
    if (AdNetworkController && _closeListener != 0) AdNetworkController->OnAdClosedEvent.RemoveListener(_closeListener);
    _closeListener = 0;
}

// --- initialisation --------------------------------------------------------------------------

void AdController::InitAds() {
    if (!ConfigGame::EnableAds || !AdNetworkController) return;
    // Consent is set before initialisation, because its completion requests the first interstitial
    // and that request reads the consent flag.
    AdNetworkController->SetAcceptConsent(true);
    SetGDPR();
    AdNetworkController->InitAdNetwork();
    // A repeated `InitAds` replaces the listener; with two registered, one close would be handled
    // twice.
    if (_closeListener != 0) AdNetworkController->OnAdClosedEvent.RemoveListener(_closeListener);
    _closeListener = AdNetworkController->OnAdClosedEvent.AddListener([this] {
        engine::Log::Debug("Ad Inter Close Callback");
        HandleInterAdClose();
    });
}

void AdController::SetGDPR() {
    if (!platform::Platform::IsInstalled()) return;
    platform::IAdNetwork* network = platform::Platform::Services().adNetwork.get();
    if (network == nullptr) return;
    for (auto partner : {platform::IAdNetwork::MediationPartner::AppLovin, platform::IAdNetwork::MediationPartner::UnityAds,
                         platform::IAdNetwork::MediationPartner::IronSource}) {
        network->SetMediationConsent(partner, true);
    }
}

bool AdController::IsInitialized() const { return AdNetworkController && AdNetworkController->IsInitialized(); }

// --- interstitial ----------------------------------------------------------------------------

bool AdController::CanShowInterstitialNow() const {
    if (!ConfigGame::EnableAds) return false;
    if (DataManager::Instance().UserData.CurrentLevel() < ConfigGame::LevelStartForShowInterAd) return false;
    const DateTime now = DateTime::Now();
    ::MainController* main = hub::Main();
    // Until a first ad has been shown, the wait counts from the main controller's `TimeStart`.
    // With neither time known, `since` stays at `MinValue` and the answer is no.
    const DateTime& since = !_lastTimeShowAds.IsMinValue() ? _lastTimeShowAds
                            : main != nullptr           ? main->TimeStart
                                                        : _lastTimeShowAds;
    if (since.IsMinValue()) return false;
    // The wait must be exceeded, not just reached: with a wait of 30 seconds, 30.0 is refused and
    // 30.1 passes.
    if (!(now.SecondsSince(since) > static_cast<double>(ConfigGame::WaitTimeBetweenShowInterAd))) return false;
    // No interstitial straight after a rewarded ad has left the screen.
    if (!_lastTimeShowVideoAds.IsMinValue() &&
        !(now.SecondsSince(_lastTimeShowVideoAds) > static_cast<double>(ConfigGame::WaitTimeAfterShowVideoAd))) {
        return false;
    }
    return true;
}

void AdController::ShowFullAdsWithMinDelay(std::function<void()> closeCallback) {
    // The caller goes on through `closeCallback` on both paths: it is kept for the close when a
    // loaded ad is handed to the adapter, and runs at once when the rules refuse or nothing is
    // loaded.
    if (CanShowInterstitialNow() && AdNetworkController) {
        engine::Log::Debug("==> Show Full Ads Delay");
        if (AdNetworkController->IsInterstitialAdLoaded()) {
            AdNetworkController->ShowInterstitialAd();
            // Storing the callback after the show call is in time, because the close only raises a
            // flag that the adapter's `Update` reads later.
            InterCloseCallback = std::move(closeCallback);
            return;
        }
        // This load serves a later call; the current one does not wait for it.
        AdNetworkController->LoadInterstitialAd();
    }
    if (closeCallback) closeCallback();
}

// The callback belongs to the interstitial that was shown: it runs once, at its close.
void AdController::HandleInterAdClose() {
    std::function<void()> callback = std::move(InterCloseCallback);
    // Cleared before the call, since a moved-from function has no guaranteed state and the
    // callback may itself store a new one.
    InterCloseCallback = nullptr;
    if (callback) callback();
    _lastTimeShowAds = DateTime::Now();
    if (AdNetworkController && !AdNetworkController->IsInterstitialAdLoaded()) AdNetworkController->LoadInterstitialAd();
}

// --- rewarded --------------------------------------------------------------------------------

void AdController::LoadRewardAds() {
    if (!ConfigGame::EnableAds || !AdNetworkController) return;
    // The draw covers 0 to 100 with both ends included. With `RateShowRewardInter` at 30, results
    // 0 to 70 choose the rewarded video and 71 to 100 the rewarded interstitial; at 0 the video is
    // chosen each time.
    const int r = std::uniform_int_distribution<int>(0, 100)(_random);
    if (r <= 100 - ConfigGame::RateShowRewardInter) {
        AdNetworkController->RequestAndLoadRewardedAd();
        _isUseRewardInter = false;
    } else {
        AdNetworkController->RequestAndLoadRewardedInterstitialAd();
        _isUseRewardInter = true;
    }
}

void AdController::ShowRewardAds(std::function<void()> closeCallback) {
    if (!ConfigGame::EnableAds || !AdNetworkController) return;
    // Raised before it is known whether an ad is ready: `ShowLoadedReward` lowers it again when
    // one is, otherwise it stays up for the load handlers.
    IsWaitLoadDoneAndShowReward = true;
    StartLoadingWatchRewardAd();
    if (_isUseRewardInter) {
        ShowRewardInterAds(std::move(closeCallback));
    } else {
        ShowRewardVideoAds(std::move(closeCallback));
    }
}

void AdController::ShowRewardInterAds(std::function<void()> cb) {
    engine::Log::Debug(" -- Show Reward Inter Ads -- ");
    ShowLoadedReward(AdNetworkController->IsRewardInterLoaded(), std::move(cb),
                     [this](std::function<void()> reward) { AdNetworkController->ShowRewardedInterstitialAd(std::move(reward)); });
}

void AdController::ShowRewardVideoAds(std::function<void()> cb) {
    engine::Log::Debug(" -- Show Reward Video Ads -- ");
    ShowLoadedReward(AdNetworkController->IsRewardAdsLoaded(), std::move(cb),
                     [this](std::function<void()> reward) { AdNetworkController->ShowRewardAds(std::move(reward)); });
}

void AdController::ShowLoadedReward(bool isLoaded, std::function<void()> cb,
                                    const std::function<void(std::function<void()>)>& show) {
    if (!isLoaded) {
        HandleWhenRewardAdNotLoaded(std::move(cb));
        return;
    }
    // Drops an action parked by an earlier flow, so that a load finishing later cannot show a
    // second ad for it.
    RewardCloseCallback = nullptr;
    IsWaitLoadDoneAndShowReward = false;
    StopLoadingWatchRewardAd();
    engine::Ref<AdController> self(this);
    // The reward goes through `HandleWhenRewardAds`, which restarts the interstitial wait before
    // it runs the action.
    show([self, cb] {
        if (self) self->HandleWhenRewardAds(cb);
    });
}

void AdController::HandleWhenRewardAdNotLoaded(std::function<void()> cb) {
    if (::MainController* main = hub::Main(); main != nullptr && main->CheckInternetReachable()) {
        // This draws the format again, so the flow may now wait for the other format than the one
        // just found missing.
        LoadRewardAds();
        if (cb) RewardCloseCallback = std::move(cb);
        return;
    }
    // Offline, the flow ends here and `cb` is dropped without running: no ad, no reward.
    ShowNoInternetPopup();
    IsWaitLoadDoneAndShowReward = false;
    StopLoadingWatchRewardAd();
}

// With no flow waiting, a finished load only turns the indicator off. With one waiting, the ad is
// shown at once, provided the loaded format is the chosen one.
void AdController::HandleLoadRewardAdsSuccess() {
    // A load of the other format, from before the last choice: the flow waits for its own.
    if (IsWaitLoadDoneAndShowReward && RewardCloseCallback && !IsChosenFormatLoaded()) return;
    StopLoadingWatchRewardAd();
    if (IsWaitLoadDoneAndShowReward && RewardCloseCallback) {
        // Lowered before the ad is shown, so that another load event does not show one again for
        // the same request.
        IsWaitLoadDoneAndShowReward = false;
        ReShowRewardAds();
    }
}

void AdController::HandleLoadRewardAdsFail(bool rewardedInterstitial) {
    // A failure of the other format (an older request) says nothing of the load the flow waits for.
    if (IsWaitLoadDoneAndShowReward && RewardCloseCallback && rewardedInterstitial != _isUseRewardInter) return;
    StopLoadingWatchRewardAd();
    if (IsWaitLoadDoneAndShowReward && RewardCloseCallback) {
        // The parked action is not cleared here; the lowered flag is what keeps a later load from
        // showing an ad for it.
        IsWaitLoadDoneAndShowReward = false;
        ShowNoInternetPopup();
    }
}

// The action the flow waited with goes with the ad shown for it, taken now: a later flow or a
// reset cannot swap or drop the reward of an ad already on screen.
void AdController::ReShowRewardAds() {
    engine::Log::Debug("==> Re Show Reward Ads <==");
    std::function<void()> cb = std::move(RewardCloseCallback);
    RewardCloseCallback = nullptr;
    engine::Ref<AdController> self(this);
    auto reward = [self, cb] {
        if (self) self->HandleWhenRewardAds(cb);
    };
    // The adapter needs no null check: the one caller gets here only after `IsChosenFormatLoaded`
    // has returned true, which requires an adapter.
    if (_isUseRewardInter) {
        AdNetworkController->ShowRewardedInterstitialAd(reward);
    } else {
        AdNetworkController->ShowRewardAds(reward);
    }
}

bool AdController::IsChosenFormatLoaded() const {
    if (!AdNetworkController) return false;
    return _isUseRewardInter ? AdNetworkController->IsRewardInterLoaded() : AdNetworkController->IsRewardAdsLoaded();
}

void AdController::HandleWhenRewardAds(const std::function<void()>& cb) {
    // An earned reward restarts the wait between interstitials. The separate wait after a rewarded
    // ad starts in `HandleRewardAdClosed`.
    _lastTimeShowAds = DateTime::Now();
    if (cb) cb();
}

void AdController::HandleRewardAdClosed() { _lastTimeShowVideoAds = DateTime::Now(); }

void AdController::SetResetWaitShowReward() {
    // Cancels only the waiting. An ad already shown carries its action in its own closure and
    // still pays, and the indicator is left as it is.
    RewardCloseCallback = nullptr;
    IsWaitLoadDoneAndShowReward = false;
}

void AdController::StartLoadingWatchRewardAd() {
    // Recorded even when there is no HUD, so `IsLoadingWatchRewardAd` answers for the flow and not
    // for the screen.
    _isLoadingWatchRewardAd = true;
    if (UIGameController* hud = hub::Hud()) hud->StartLoadingWatchRewardAd();
}

void AdController::StopLoadingWatchRewardAd() {
    _isLoadingWatchRewardAd = false;
    if (UIGameController* hud = hub::Hud()) hud->StopLoadingWatchRewardAd();
}

void AdController::ShowNoInternetPopup() {
    engine::Log::Debug("==> Reward ad unavailable: no internet");
    if (PopupController* popups = hub::Popups(); popups != nullptr && popups->PopupNoInternet) popups->PopupNoInternet->Show();
}

// --- banner ----------------------------------------------------------------------------------

void AdController::LoadBannerBotWhenLoadSceneGameDone() {
    if (!ConfigGame::EnableAds || !AdNetworkController) return;
    engine::Log::Debug("Show Ads Banner Bot");
    // The order matters: `RequestBannerAd` ends by hiding the new view, so `ShowBanner` has to
    // come after it.
    AdNetworkController->RequestBannerAd();
    AdNetworkController->ShowBanner();
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogEvent(ANALYTIC_EVENT::AD_BANNER_SHOW);
}

void AdController::ShowBannerAds() {
    if (ConfigGame::EnableAds && AdNetworkController) AdNetworkController->ShowBanner();
}

void AdController::HideBannerAds() {
    if (ConfigGame::EnableAds && AdNetworkController) AdNetworkController->HideBanner();
}
