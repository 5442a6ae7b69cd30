#pragma once

#include "platform/AdError.h"
#include "platform/AdEvent.h"
#include "platform/AdRequest.h"
#include "platform/AdReward.h"

namespace engine {
class World;
}

namespace platform {

// A rewarded video: the reward event comes when the player has watched it to its end, before or
// after the closed event. Events come from the network's threads.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<AdError> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<AdReward> OnUserEarnedReward;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded ad over the screen of `world` (frame thread); does nothing otherwise.
    virtual void Show(engine::World& world) = 0;
    virtual void Destroy() = 0;
};

}  // namespace platform
