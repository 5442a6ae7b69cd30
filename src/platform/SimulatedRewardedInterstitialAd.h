#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/IRewardedInterstitialAd.h"
#include "platform/SimulatedFullScreenAd.h"

namespace platform {

// A rewarded interstitial of the simulated network. The network loads it and hands it over only
// once it has loaded (see SimulatedFullScreenAd).
class SimulatedRewardedInterstitialAd : public IRewardedInterstitialAd,
                                        public std::enable_shared_from_this<SimulatedRewardedInterstitialAd> {
public:
    explicit SimulatedRewardedInterstitialAd(std::weak_ptr<SimulatedAdBackend> backend);

    // `onLoaded` gets this ad, or null and the error text; on a network thread.
    void Load(std::function<void(std::shared_ptr<IRewardedInterstitialAd>, std::string)> onLoaded);
    void Show(engine::World& world, std::function<void(AdReward)> userEarnedReward) override;
    void Destroy() override { _ad.Destroy(); }

private:
    SimulatedFullScreenAd _ad;
};

}  // namespace platform
