#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/BaseController.h"
#include "engine/Object.h"
#include "engine/ui/UiEvent.h"
#include "platform/AdRequest.h"
#include "platform/IBannerView.h"
#include "platform/IInterstitialAd.h"
#include "platform/IRewardedAd.h"

namespace engine {
class Text;
}
namespace platform {
class IAdNetwork;
}
class AdController;
class RewardedInterstitialSlot;

// The game's layer over the ad network: it creates, loads, shows and replaces the four formats,
// builds requests with the consent extra, retries a failed rewarded load once per format, counts
// ad views for the campaign events and brings every network event onto the frame thread before
// the game reacts to it. Banner, interstitial and rewarded-video events only raise a GameInfo
// flag, handled in a fixed order in the next Update; the end of initialisation and the rewarded
// interstitial's events go through the network's main-thread executor.
class AdNetworkController : public BaseController {
public:
    static constexpr int DEBUG_SORTING_ORDER = 32000;

    // Raised on the frame thread when an interstitial closes.
    engine::UiEvent<> OnAdClosedEvent{this, "OnAdClosedEvent"};
    // Debug frame-rate meter and status line (layout content of this node).
    engine::Ref<engine::Text> fpsMeter;
    engine::Ref<engine::Text> statusText;

    void InitAdNetwork();
    platform::AdRequest CreateAdRequest() const;

    void RequestBannerAd();
    void ShowBanner();
    void HideBanner();

    void LoadInterstitialAd();
    void RequestAndLoadInterstitialAd();
    bool IsInterstitialAdLoaded() const;
    void ShowInterstitialAd();

    void RequestAndLoadRewardedAd();
    bool IsRewardAdsLoaded() const;
    void ShowRewardAds(std::function<void()> callback, std::function<void()> skipRewardCallback = {});

    void RequestAndLoadRewardedInterstitialAd();
    bool IsRewardInterLoaded() const;
    void ShowRewardedInterstitialAd(std::function<void()> callback);

    void LogTotalAd();

    // Per-frame flag handlers, in the order Update runs them.
    void HandBannerShow();
    void HandleOnAdShow();
    void HandleOnAdClosed();
    void HandleOnAdLoaded();
    void HandleOnAdLoadFail();
    void HandleRewardedAdOpening();
    void HandleRewardedAdClosed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad();
    void HandleUserEarnedReward();

    bool IsInitialized() const { return _isInitialized; }
    bool IsAcceptConsent() const { return _isAcceptConsent; }
    void SetAcceptConsent(bool accepted) { _isAcceptConsent = accepted; }
    const std::shared_ptr<platform::IBannerView>& BannerView() const { return _bannerView; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildDebugLabels();
    void UpdateFpsMeter();
    void HandleInitCompleteAction();
    // The rewarded interstitial's completions and events, on the frame thread.
    void HandleRewardInterLoaded();
    void HandleRewardInterLoadFailed(const std::string& error);
    void HandleAdDidPresent();
    void HandleAdDidDismiss();
    void HandleAdFailedToPresent();
    void CountVideoView();
    platform::IAdNetwork* Network() const;
    AdController* Orchestration() const;

    std::shared_ptr<platform::IBannerView> _bannerView;
    std::shared_ptr<platform::IInterstitialAd> _interstitialAd;
    std::shared_ptr<platform::IRewardedAd> _rewardedAd;
    // With `_isRewardInterLoaded`; written on the network's threads as well.
    std::shared_ptr<RewardedInterstitialSlot> _rewardedInterstitialAd;
    float _deltaTime = 0;
    bool _isAcceptConsent = false;
    bool _showFpsMeter = false;
    bool _isInitialized = false;
    bool _loadOneTimeWhenFailRewardAd = false;
    bool _loadOneTimeWhenFailRewardInter = false;
    std::function<void()> _rewardCallback;
    engine::Ref<::AdController> _adController;
    // The canvas the debug labels draw on, when this component built them.
    engine::Ref<engine::Node> _debugOverlay;
};
