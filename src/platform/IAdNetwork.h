#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AdPosition.h"
#include "platform/AdRequest.h"
#include "platform/AdSize.h"
#include "platform/FrameThread.h"
#include "platform/IBannerView.h"
#include "platform/IInterstitialAd.h"
#include "platform/IRewardedAd.h"
#include "platform/IRewardedInterstitialAd.h"

namespace platform {

// The ad network SDK as the game sees it, shaped like a mobile ad SDK: initialisation with a
// completion, ad objects per format, requests with text extras, the consent setters of its
// mediation partners and an executor onto the frame thread. Completions and events are raised
// on the network's own threads; only `RunOnMainThread` brings work back, to the frame loop the
// network was initialised with.
class IAdNetwork {
public:
    enum class MediationPartner { AppLovin, UnityAds, IronSource };

    virtual ~IAdNetwork() = default;

    // Starts the network for the world whose frame loop is `frameThread`.
    virtual void Initialize(FrameThread frameThread, std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;

    virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                          AdPosition position) = 0;
    // The anchored adaptive banner size for `width` (AdSize::FULL_WIDTH: the whole screen) in the
    // current orientation.
    virtual AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const = 0;
    virtual std::shared_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    // Loads a rewarded interstitial; `onLoaded` receives the ad, or null and the error text.
    virtual void LoadRewardedInterstitialAd(
        const std::string& adUnitId, const AdRequest& request,
        std::function<void(std::shared_ptr<IRewardedInterstitialAd>, std::string)> onLoaded) = 0;

    virtual void SetMediationConsent(MediationPartner partner, bool granted) = 0;
    virtual bool MediationConsent(MediationPartner partner) const = 0;

    // Runs `action` on the frame loop the network was initialised with, during its next frame
    // update; before initialisation it is logged and dropped.
    virtual void RunOnMainThread(std::function<void()> action) = 0;
};

}  // namespace platform
