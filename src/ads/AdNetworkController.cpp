/*
 * Carries requests and events between the platform's ad network and `AdController`, and counts ad
 * views for the save data and analytics. Banner, interstitial and rewarded video events raise
 * atomic flags in `GameInfo`, which `Update` lowers and handles on the frame thread.
 * Initialisation and rewarded interstitial events are posted with `RunOnMainThread` instead.
 * `Awake` must come first, as it creates the rewarded interstitial slot and finds the
 * `AdController` above this node. That controller learns of loads, failures and closings from the
 * handlers here and decides what to request next.
 */
#include "ads/AdNetworkController.h"

#include <atomic>
#include <cmath>

#include "ads/AdController.h"
#include "ads/RewardedInterstitialSlot.h"
#include "analytics/AnalyticController.h"
#include "core/ConfigDebug.h"
#include "core/DataManager.h"
#include "core/GameInfo.h"
#include "core/Hub.h"
#include "core/PLUGIN_ID.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "platform/IAdNetwork.h"
#include "platform/PlatformServices.h"

namespace {

// Runs a GameInfo flag's handler when the flag is up, lowering it first: a flag raised twice
// before the frame is handled once.
template <class Handler>
void HandleFlag(std::atomic<bool>& flag, Handler&& handler) {
    // `exchange` reads and lowers the flag in one atomic step, so an event raised on another
    // thread between a test and a reset is not lost. One raised while the handler runs is left for
    // the next `Update`.
    if (flag.exchange(false)) handler();
}

}  // namespace

// --- lifecycle -------------------------------------------------------------------------------

void AdNetworkController::Awake() {
    BaseController::Awake();
    // The rewarded interstitial methods use the slot without a null check, so it has to exist
    // before any of them is called.
    _rewardedInterstitialAd = std::make_shared<RewardedInterstitialSlot>();
    _adController = GetNode().GetComponentInParent<::AdController>();
    _showFpsMeter = ConfigDebug::IsShowFPSAd;
    // Labels that are already assigned are kept; `BuildDebugLabels` fills in only the ones that
    // are unset.
    if (!fpsMeter || !statusText) BuildDebugLabels();
    if (fpsMeter) fpsMeter->GetNode().SetActive(_showFpsMeter);
    if (statusText) statusText->GetNode().SetActive(false);
}

// Only a scene root carries a canvas: the labels live on an overlay root of their own that goes
// with this component.
void AdNetworkController::BuildDebugLabels() {
    engine::World* world = GetWorld();
    if (world == nullptr) return;
    engine::Node& overlay = world->PersistentScene().CreateRoot("AdDebugOverlay");
    overlay.AddComponent<engine::CanvasScaler>();
    overlay.AddComponent<engine::Canvas>().sortingOrder = DEBUG_SORTING_ORDER;
    auto label = [&overlay](const std::string& name, float y) -> engine::Text& {
        engine::Node& node = overlay.CreateChild(name);
        auto& t = node.Transform();
        // Anchor and pivot share the upper right corner, so negative offsets move the label into
        // the screen. At 48 high, the first label covers 270 to 318 below the top edge and the
        // second starts at 320.
        t.anchorMin = t.anchorMax = {1, 1};
        t.pivot = {1, 1};
        t.anchoredPosition = {-24, y};
        t.sizeDelta = {640, 48};
        auto& text = node.AddComponent<engine::Text>();
        text.fontSize = 32;
        text.alignment = engine::TextAnchor::UpperRight;
        text.SetColor({0.16f, 0.55f, 0.25f, 1});
        text.raycastTarget = false;
        return text;
    };
    if (!fpsMeter) fpsMeter = &label("FpsMeter", -270);
    if (!statusText) statusText = &label("StatusText", -320);
    // The overlay is a root and not a child of this node, so `OnDestroy` needs this reference to
    // remove it.
    _debugOverlay = &overlay;
}

void AdNetworkController::OnDestroy() {
    BaseController::OnDestroy();
    if (_debugOverlay) engine::Destroy(_debugOverlay.Get());
    // The world goes with the ads' overlays; nothing the network still raises reaches this.
    if (_bannerView) _bannerView->Destroy();
    if (_interstitialAd) _interstitialAd->Destroy();
    if (_rewardedAd) _rewardedAd->Destroy();
}

void AdNetworkController::Update() {
    if (_showFpsMeter) UpdateFpsMeter();
    // The order of these lines is the order in which events of one frame are handled, whatever
    // order they came in. Showing comes before closing, so an interstitial that opened and closed
    // between two frames is counted before its close is announced.
    HandleFlag(GameInfo::IsBannerShowCallback, [this] { HandBannerShow(); });
    HandleFlag(GameInfo::IsInterShowCallback, [this] { HandleOnAdShow(); });
    HandleFlag(GameInfo::IsInterCloseCallback, [this] { HandleOnAdClosed(); });
    HandleFlag(GameInfo::IsInterLoadedCallback, [this] { HandleOnAdLoaded(); });
    HandleFlag(GameInfo::IsInterLoadFailCallback, [this] { HandleOnAdLoadFail(); });
    HandleFlag(GameInfo::IsRewardShowCallback, [this] { HandleRewardedAdOpening(); });
    HandleFlag(GameInfo::IsRewardCloseCallback, [this] { HandleRewardedAdClosed(); });
    HandleFlag(GameInfo::IsRewardLoadedCallback, [this] { HandleRewardedAdLoaded(); });
    HandleFlag(GameInfo::IsRewardLoadFailCallback, [this] { HandleRewardedAdFailedToLoad(); });
    // A reward earned in the same frame as the close is paid after it, when
    // `HandleRewardedAdClosed` may already have requested a new ad. It is still paid, because the
    // action sits in `_rewardCallback` and not in the replaced ad object.
    HandleFlag(GameInfo::IsRewardEarnedCallback, [this] { HandleUserEarnedReward(); });
}

void AdNetworkController::UpdateFpsMeter() {
    if (!fpsMeter) return;
    fpsMeter->GetNode().SetActive(true);
    // Each frame moves the smoothed time a tenth of the way to the latest one, which keeps the
    // number readable. From 0.020, a frame of 0.040 seconds gives 0.022, shown as 45 fps.
    _deltaTime += (engine::Time::DeltaTime() - _deltaTime) * 0.1f;
    // Until some time has passed there is nothing to divide by.
    if (_deltaTime <= 0) return;
    fpsMeter->SetText(std::to_string(static_cast<long long>(std::lround(1.0f / _deltaTime))) + " fps");
}

// Null when no platform is installed or it has no ad network; callers test for this and then do
// nothing.
platform::IAdNetwork* AdNetworkController::Network() const {
    if (!platform::Platform::IsInstalled()) return nullptr;
    return platform::Platform::Services().adNetwork.get();
}

AdController* AdNetworkController::Orchestration() const { return _adController.Get(); }

// --- initialisation and requests ---------------------------------------------------------------

void AdNetworkController::InitAdNetwork() {
    platform::IAdNetwork* network = Network();
    if (network == nullptr) return;
    // The completion comes on a network thread, which the network outlives.
    engine::Ref<AdNetworkController> self(this);
    network->Initialize(Dispatcher(), [network, self] {
        // `self` is tested inside the posted function, on the frame thread. A test on the
        // network's thread could pass just before the component is destroyed.
        network->RunOnMainThread([self] {
            if (self) self->HandleInitCompleteAction();
        });
    });
}

void AdNetworkController::HandleInitCompleteAction() {
    engine::Log::Debug("Initialization complete");
    _isInitialized = true;
    // Only an interstitial is requested at this point; rewarded ads and the banner wait for calls
    // from `AdController`.
    RequestAndLoadInterstitialAd();
}

platform::AdRequest AdNetworkController::CreateAdRequest() const {
    platform::AdRequest request;
    // Consent is read again for each request, so a change affects later requests and not ads
    // already asked for. With consent, the request carries no extra at all.
    if (!_isAcceptConsent) request.AddExtra("npa", "1");
    return request;
}

// --- banner ----------------------------------------------------------------------------------

void AdNetworkController::RequestBannerAd() {
    engine::Log::Debug("Requesting Banner Ad.");
    platform::IAdNetwork* network = Network();
    if (network == nullptr) return;
    if (_bannerView) _bannerView->Destroy();
    platform::AdSize size = network->CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(platform::AdSize::FULL_WIDTH);
    _bannerView = network->CreateBannerView(PLUGIN_ID::AD_BANNER_ID_ANDROID, size, platform::AdPosition::Bottom);
    // Attached before `LoadAd`, so that no early event is missed.
    _bannerView->OnAdOpening += [] { GameInfo::IsBannerShowCallback = true; };
    _bannerView->LoadAd(CreateAdRequest());
    // A request alone puts nothing on the screen; the view stays hidden until `ShowBanner`.
    _bannerView->Hide();
}

void AdNetworkController::ShowBanner() {
    if (_bannerView) {
        if (engine::World* world = GetWorld()) _bannerView->Show(*world);
    } else {
        RequestBannerAd();
    }
}

void AdNetworkController::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

void AdNetworkController::HandBannerShow() {
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogEvent(ANALYTIC_EVENT::AD_BANNER_SHOW);
}

// --- interstitial ----------------------------------------------------------------------------

void AdNetworkController::LoadInterstitialAd() {
    engine::Log::Debug("--> Load new Ad");
    RequestAndLoadInterstitialAd();
}

void AdNetworkController::RequestAndLoadInterstitialAd() {
    platform::IAdNetwork* network = Network();
    if (network == nullptr) return;
    // The current ad is given up even if it has loaded and was never shown, which is why
    // `AdController` asks `IsInterstitialAdLoaded` before it requests another.
    if (_interstitialAd) _interstitialAd->Destroy();
    _interstitialAd = network->CreateInterstitialAd(PLUGIN_ID::AD_INTERSTITIAL_ID_ANDROID);
    // These handlers capture nothing and only raise a global atomic flag, so they may run on any
    // thread and do not depend on this component being alive.
    _interstitialAd->OnAdLoaded += [] { GameInfo::IsInterLoadedCallback = true; };
    _interstitialAd->OnAdFailedToLoad += [](const platform::AdError&) { GameInfo::IsInterLoadFailCallback = true; };
    _interstitialAd->OnAdOpening += [] { GameInfo::IsInterShowCallback = true; };
    _interstitialAd->OnAdClosed += [] { GameInfo::IsInterCloseCallback = true; };
    _interstitialAd->LoadAd(CreateAdRequest());
}

bool AdNetworkController::IsInterstitialAdLoaded() const { return _interstitialAd && _interstitialAd->IsLoaded(); }

void AdNetworkController::ShowInterstitialAd() {
    engine::World* world = GetWorld();
    // The loaded test also covers the null case: without an ad object it answers false, and
    // `_interstitialAd` is not touched.
    if (IsInterstitialAdLoaded() && world != nullptr) {
        _interstitialAd->Show(*world);
    } else {
        engine::Log::Debug("Interstitial ad is not ready yet");
    }
}

void AdNetworkController::HandleOnAdShow() {
    engine::Log::Debug("==> Handle On Ad Show");
    AnalyticController* analytics = hub::Analytics();
    if (analytics != nullptr) analytics->LogEvent(ANALYTIC_EVENT::AD_INTER_SHOW);
    SaveGameData& save = DataManager::Instance().SaveGameData;
    // Counted before the milestone test, so the number includes this view: the fifth showing tests
    // 5 and would put 5 in the event name. The count goes up even without analytics.
    save.NumInterAdView += 1;
    if (analytics != nullptr && AnalyticController::IsCampaignMilestone(save.NumInterAdView)) {
        analytics->LogCampaignEvent(ANALYTIC_EVENT::CAMPAIN_AD_INTER_VIEW + std::to_string(save.NumInterAdView));
    }
    // Comes after the increment, because it adds up the saved counters.
    LogTotalAd();
}

void AdNetworkController::HandleOnAdClosed() {
    engine::Log::Debug("==> Handle On Ad Closed");
    // `AdController` listens here: it runs the action kept for this interstitial, restarts the
    // wait and loads the next ad if none is ready.
    OnAdClosedEvent.Invoke();
}

void AdNetworkController::HandleOnAdLoaded() {
    engine::Log::Debug("==> Handle On Ad loaded");
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogAdInterLoad("next_level", true);
}

void AdNetworkController::HandleOnAdLoadFail() {
    engine::Log::Debug("==> Handle On Ad load fail");
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogAdInterLoad("next_level", false);
}

// --- rewarded video --------------------------------------------------------------------------

void AdNetworkController::RequestAndLoadRewardedAd() {
    platform::IAdNetwork* network = Network();
    if (network == nullptr) return;
    // The previous object is replaced; whatever it still had in flight is dropped with it.
    _rewardedAd = network->CreateRewardedAd(PLUGIN_ID::AD_REWARDED_ID_ANDROID);
    _rewardedAd->OnAdLoaded += [] { GameInfo::IsRewardLoadedCallback = true; };
    _rewardedAd->OnAdFailedToLoad += [](const platform::AdError&) { GameInfo::IsRewardLoadFailCallback = true; };
    _rewardedAd->OnAdOpening += [] { GameInfo::IsRewardShowCallback = true; };
    _rewardedAd->OnAdClosed += [] { GameInfo::IsRewardCloseCallback = true; };
    _rewardedAd->OnUserEarnedReward += [](const platform::AdReward&) { GameInfo::IsRewardEarnedCallback = true; };
    _rewardedAd->LoadAd(CreateAdRequest());
}

bool AdNetworkController::IsRewardAdsLoaded() const { return _rewardedAd && _rewardedAd->IsLoaded(); }

void AdNetworkController::ShowRewardAds(std::function<void()> callback, std::function<void()> /*skipRewardCallback*/) {
    // Without an ad object the callback is dropped, so nothing is paid.
    if (!_rewardedAd) {
        if (statusText) statusText->SetText("Rewarded ad is not ready yet.");
        return;
    }
    if (engine::World* world = GetWorld()) _rewardedAd->Show(*world);
    // Storing it after `Show` is in time, because the reward event only raises a flag and
    // `HandleUserEarnedReward` runs from a later `Update`. A new showing replaces an action that
    // was not paid.
    _rewardCallback = std::move(callback);
}

void AdNetworkController::HandleRewardedAdOpening() {
    engine::Log::Debug("HandleRewardedAdOpening event received");
    if (AnalyticController* analytics = hub::Analytics()) {
        analytics->IsRewardUseInterAd = false;
        analytics->LogShowVideoAd();
    }
    CountVideoView();
}

void AdNetworkController::HandleRewardedAdClosed() {
    engine::Log::Debug("HandleRewardedAdClosed event received");
    AdController* orchestration = Orchestration();
    if (orchestration == nullptr) return;
    orchestration->HandleRewardAdClosed();
    // `LoadRewardAds` draws the format again, so the ad that follows a rewarded video may be a
    // rewarded interstitial.
    if (!IsRewardAdsLoaded()) orchestration->LoadRewardAds();
}

void AdNetworkController::HandleRewardedAdLoaded() {
    // A successful load gives the next failure its one retry back.
    _loadOneTimeWhenFailRewardAd = false;
    engine::Log::Debug("HandleRewardedAdLoaded event received");
    // If a reward flow is waiting for this format, the ad is shown from within this call.
    if (AdController* orchestration = Orchestration()) orchestration->HandleLoadRewardAdsSuccess();
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogVideoAdLoad(true);
}

void AdNetworkController::HandleRewardedAdFailedToLoad() {
    // The first failure requests again and sets the flag, without telling `AdController`. The
    // second reports to it, which ends a waiting flow. The flag stays set until a load succeeds,
    // so a third failure in a row is reported at once, with no retry.
    if (_loadOneTimeWhenFailRewardAd) {
        if (AdController* orchestration = Orchestration()) orchestration->HandleLoadRewardAdsFail(false);
    } else {
        RequestAndLoadRewardedAd();
        _loadOneTimeWhenFailRewardAd = true;
    }
    engine::Log::Debug("HandleRewardedAdFailedToLoad event received with message");
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogVideoAdLoad(false);
}

// The reward action is taken as it is paid: one showing pays once, however often the network
// repeats its reward event.
void AdNetworkController::HandleUserEarnedReward() {
    engine::Log::Debug("HandleRewardedAdRewarded event received");
    std::function<void()> reward = std::move(_rewardCallback);
    // Cleared before the call: if the action started another showing, clearing afterwards would
    // erase the callback just stored for it.
    _rewardCallback = nullptr;
    if (reward) reward();
}

// --- rewarded interstitial -------------------------------------------------------------------

void AdNetworkController::RequestAndLoadRewardedInterstitialAd() {
    engine::Log::Debug("Requesting Rewarded Interstitial Ad.");
    platform::IAdNetwork* network = Network();
    if (network == nullptr) return;
    engine::Ref<AdNetworkController> self(this);
    // The completion may run on the network's thread after this component is gone, so it shares
    // ownership of the slot and does not reach it through `self`.
    std::shared_ptr<RewardedInterstitialSlot> slot = _rewardedInterstitialAd;
    network->LoadRewardedInterstitialAd(
        PLUGIN_ID::AD_REWARDED_INTERSTITIAL_ID_ANDROID, CreateAdRequest(),
        [network, self, slot](std::shared_ptr<platform::IRewardedInterstitialAd> ad, std::string error) {
            // On a network thread.
            if (!ad) {
                network->RunOnMainThread([self, error] {
                    if (self) self->HandleRewardInterLoadFailed(error);
                });
                return;
            }
            slot->Store(ad);
            // The ad is stored but not yet offered: `IsRewardInterLoaded` stays false until
            // `HandleRewardInterLoaded` raises the flag on the frame thread.
            slot->IsLoaded = false;
            // The handlers use this pointer only to say which ad they belong to. A `shared_ptr`
            // captured in the ad's own handlers would form a cycle and keep the ad alive for good.
            const platform::IRewardedInterstitialAd* raw = ad.get();
            // The slot holds the ad, so the ad's handlers hold the slot only weakly.
            std::weak_ptr<RewardedInterstitialSlot> weakSlot = slot;
            ad->OnAdDidPresent += [network, self] {
                network->RunOnMainThread([self] {
                    if (self) self->HandleAdDidPresent();
                });
            };
            ad->OnAdDidDismiss += [network, self, weakSlot, raw] {
                // The slot is cleared before the dismissal is posted. `HandleAdDidDismiss` asks
                // `IsRewardInterLoaded`, and a used ad still in the slot would count as loaded and
                // hold back the next request.
                if (auto live = weakSlot.lock()) live->ClearIf(raw);
                network->RunOnMainThread([self] {
                    if (self) self->HandleAdDidDismiss();
                });
            };
            ad->OnAdFailedToPresent += [network, self, weakSlot, raw](const platform::AdError&) {
                if (auto live = weakSlot.lock()) live->ClearIf(raw);
                network->RunOnMainThread([self] {
                    if (self) self->HandleAdFailedToPresent();
                });
            };
            // Posted last, once the ad is stored and its handlers are attached, so that a flow
            // showing it at once misses no event.
            network->RunOnMainThread([self] {
                if (self) self->HandleRewardInterLoaded();
            });
        });
}

void AdNetworkController::HandleRewardInterLoadFailed(const std::string& error) {
    engine::Log::Debug("RewardedInterstitialAd load failed, error: " + error);
    _rewardedInterstitialAd->IsLoaded = false;
    // The same single retry as for the rewarded video, but with a flag of its own: failures of one
    // format do not use up the retry of the other.
    if (_loadOneTimeWhenFailRewardInter) {
        if (AdController* orchestration = Orchestration()) orchestration->HandleLoadRewardAdsFail(true);
    } else {
        RequestAndLoadRewardedInterstitialAd();
        _loadOneTimeWhenFailRewardInter = true;
    }
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogRewardInterAdLoad(false);
}

void AdNetworkController::HandleRewardInterLoaded() {
    engine::Log::Debug("RewardedInterstitialAd loaded");
    _loadOneTimeWhenFailRewardInter = false;
    // Raised before `AdController` is told, because `HandleLoadRewardAdsSuccess` checks that the
    // chosen format is loaded. In the other order a waiting flow would turn back and its ad would
    // not be shown.
    _rewardedInterstitialAd->IsLoaded = true;
    if (AdController* orchestration = Orchestration()) orchestration->HandleLoadRewardAdsSuccess();
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogRewardInterAdLoad(true);
}

bool AdNetworkController::IsRewardInterLoaded() const {
    // Both parts are needed: a newly stored ad is present before its flag is up, and after a
    // dismissal the flag alone does not prove that an ad is left.
    return _rewardedInterstitialAd->Ad() != nullptr && _rewardedInterstitialAd->IsLoaded;
}

void AdNetworkController::ShowRewardedInterstitialAd(std::function<void()> callback) {
    // This copy keeps the ad alive through `Show`, even if a handler on the network's thread
    // empties the slot meanwhile.
    std::shared_ptr<platform::IRewardedInterstitialAd> ad = _rewardedInterstitialAd->Ad();
    platform::IAdNetwork* network = Network();
    engine::World* world = GetWorld();
    if (!ad || network == nullptr || world == nullptr) {
        engine::Log::Debug("Rewarded ad is not ready yet.");
        return;
    }
    // The network's thread only passes the action on; it runs, once, on the frame thread.
    auto reward = std::make_shared<std::function<void()>>(std::move(callback));
    // One flag for each showing, shared by every reward event of that ad. It is read and written
    // only on the frame thread, so a plain bool is enough.
    auto paid = std::make_shared<bool>(false);
    ad->Show(*world, [network, reward, paid](const platform::AdReward&) {
        network->RunOnMainThread([reward, paid] {
            if (*paid) return;
            *paid = true;
            if (*reward) (*reward)();
        });
    });
}

void AdNetworkController::HandleAdDidPresent() {
    engine::Log::Debug("Rewarded Interstitial presented.");
    if (AnalyticController* analytics = hub::Analytics()) {
        // Marks the format on the analytics object; `HandleRewardedAdOpening` sets the opposite
        // for a rewarded video.
        analytics->IsRewardUseInterAd = true;
        analytics->LogShowRewardInterAd();
    }
    CountVideoView();
}

void AdNetworkController::HandleAdDidDismiss() {
    engine::Log::Debug("Rewarded Interstitial dismissed.");
    AdController* orchestration = Orchestration();
    if (orchestration == nullptr) return;
    // The closing time is recorded before any new load is requested, and whether or not a reward
    // was earned.
    orchestration->HandleRewardAdClosed();
    if (!IsRewardInterLoaded()) orchestration->LoadRewardAds();
}

void AdNetworkController::HandleAdFailedToPresent() { engine::Log::Debug("Rewarded Interstitial failed to present."); }

// --- view counters ---------------------------------------------------------------------------

void AdNetworkController::CountVideoView() {
    SaveGameData& save = DataManager::Instance().SaveGameData;
    // Both rewarded formats add to this one counter: two videos and one rewarded interstitial make
    // 3.
    save.NumVideoAdView += 1;
    AnalyticController* analytics = hub::Analytics();
    if (analytics != nullptr && AnalyticController::IsCampaignMilestone(save.NumVideoAdView)) {
        analytics->LogCampaignEvent(ANALYTIC_EVENT::CAMPAIN_AD_VIDEO_VIEW + std::to_string(save.NumVideoAdView));
    }
    LogTotalAd();
}

void AdNetworkController::LogTotalAd() {
    const SaveGameData& save = DataManager::Instance().SaveGameData;
    // Each caller has just added one view, so the total grows by one per call: 3 interstitials and
    // 7 rewarded views test 10 once. A call without a new view would test the same total again and
    // could log a milestone twice.
    const int total = save.NumInterAdView + save.NumVideoAdView;
    AnalyticController* analytics = hub::Analytics();
    if (analytics != nullptr && AnalyticController::IsCampaignMilestone(total)) {
        analytics->LogCampaignEvent(ANALYTIC_EVENT::CAMPAIN_AD_TOTAL_VIEW + std::to_string(total));
    }
}
