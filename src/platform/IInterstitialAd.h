#pragma once

#include "platform/AdError.h"
#include "platform/AdEvent.h"
#include "platform/AdRequest.h"

namespace engine {
class World;
}

namespace platform {

// A full-screen ad between two screens of the game. Events come from the network's threads.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<AdError> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
    // Loaded and not shown yet; safe on any thread.
    virtual bool IsLoaded() const = 0;
    // Shows a loaded ad over the screen of `world`, as a device ad is shown over its activity
    // (frame thread); does nothing otherwise.
    virtual void Show(engine::World& world) = 0;
    // Drops the ad; no event follows.
    virtual void Destroy() = 0;
};

}  // namespace platform
