#pragma once

#include <functional>

#include "platform/AdError.h"
#include "platform/AdEvent.h"
#include "platform/AdReward.h"

namespace engine {
class World;
}

namespace platform {

// A loaded rewarded interstitial, handed over by IAdNetwork::LoadRewardedInterstitialAd. It can be
// shown once. Events and the reward callback come from the network's threads.
class IRewardedInterstitialAd {
public:
    virtual ~IRewardedInterstitialAd() = default;

    AdEvent<> OnAdDidPresent;
    AdEvent<> OnAdDidDismiss;
    AdEvent<AdError> OnAdFailedToPresent;

    // Shows the ad over the screen of `world` (frame thread); `userEarnedReward` runs once when
    // the player has watched it to its end.
    virtual void Show(engine::World& world, std::function<void(AdReward)> userEarnedReward) = 0;
    virtual void Destroy() = 0;
};

}  // namespace platform
