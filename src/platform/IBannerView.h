#pragma once

#include "platform/AdError.h"
#include "platform/AdEvent.h"
#include "platform/AdRequest.h"

namespace engine {
class World;
}

namespace platform {

// A banner view at a fixed place on screen. Events come from the network's threads.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    AdEvent<> OnBannerAdLoaded;
    AdEvent<AdError> OnBannerAdLoadFailed;
    // The banner's ad appeared on screen (once per loaded ad).
    AdEvent<> OnAdOpening;

    virtual void LoadAd(const AdRequest& request) = 0;
    // Shows the banner on the screen of `world`, built there on the first call (frame thread).
    virtual void Show(engine::World& world) = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // Takes the view off screen for good; no event follows.
    virtual void Destroy() = 0;
};

}  // namespace platform
