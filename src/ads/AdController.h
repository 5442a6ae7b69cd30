#pragma once

#include <functional>
#include <random>

#include "core/BaseController.h"
#include "core/DateTime.h"
#include "engine/Object.h"

class AdNetworkController;

// Decides when the game may show an interstitial and runs every rewarded-ad flow: the level and
// waiting-time rules, the choice between a rewarded video and a rewarded interstitial, waiting
// for a load and then showing at once, the no-internet fallback. It keeps the reward action of
// the flow in progress and reaches the ad network only through its adapter, a child node. Frame
// thread only: the adapter hands every network event over before it calls in here.
class AdController : public BaseController {
public:
    engine::Ref<::AdNetworkController> AdNetworkController;
    // Runs when the interstitial this controller showed closes.
    std::function<void()> InterCloseCallback;
    // The reward action of a flow that waits for a rewarded ad to load.
    std::function<void()> RewardCloseCallback;
    // A reward flow waits: the rewarded ad is shown as soon as it has loaded.
    bool IsWaitLoadDoneAndShowReward = false;

    void InitAds();
    bool IsInitialized() const;
    void ShowFullAdsWithMinDelay(std::function<void()> closeCallback = {});
    void LoadRewardAds();
    void ShowRewardAds(std::function<void()> closeCallback);
    void HandleLoadRewardAdsSuccess();
    // `rewardedInterstitial`: which format's load failed (after its one retry).
    void HandleLoadRewardAdsFail(bool rewardedInterstitial);
    void SetResetWaitShowReward();
    void LoadBannerBotWhenLoadSceneGameDone();
    void ShowBannerAds();
    void HideBannerAds();

    // A rewarded ad of either format left the screen, with or without its reward: the moment
    // that `WaitTimeAfterShowVideoAd` counts from.
    void HandleRewardAdClosed();

    // Whether the interstitial rules let one be shown now.
    bool CanShowInterstitialNow() const;
    bool IsUseRewardInter() const { return _isUseRewardInter; }
    // The waiting indicator as this controller last set it.
    bool IsLoadingWatchRewardAd() const { return _isLoadingWatchRewardAd; }
    const DateTime& LastTimeShowAds() const { return _lastTimeShowAds; }
    const DateTime& LastTimeShowVideoAds() const { return _lastTimeShowVideoAds; }
    // Makes the reward format draws repeatable.
    void SeedRandom(unsigned seed) { _random.seed(seed); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetGDPR();
    void HandleInterAdClose();
    void ShowRewardVideoAds(std::function<void()> cb);
    void ShowRewardInterAds(std::function<void()> cb);
    // The two formats' common path: the not-loaded fallback, or the flow's reset and `show` with
    // the reward handler.
    void ShowLoadedReward(bool isLoaded, std::function<void()> cb,
                          const std::function<void(std::function<void()>)>& show);
    void HandleWhenRewardAdNotLoaded(std::function<void()> cb);
    void ReShowRewardAds();
    bool IsChosenFormatLoaded() const;
    void HandleWhenRewardAds(const std::function<void()>& cb);
    void StartLoadingWatchRewardAd();
    void StopLoadingWatchRewardAd();
    void ShowNoInternetPopup();

    DateTime _lastTimeShowAds;
    bool _isUseRewardInter = false;
    DateTime _lastTimeShowVideoAds;
    bool _isLoadingWatchRewardAd = false;
    int _closeListener = 0;
    std::mt19937 _random{std::random_device{}()};
};
