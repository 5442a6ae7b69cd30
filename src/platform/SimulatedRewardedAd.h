/*
 * Puts the rewarded-ad interface on top of one SimulatedFullScreenAd, which holds the loaded state
 * and does the teardown.
 */
#pragma once

#include <memory>

#include "platform/IRewardedAd.h"
#include "platform/SimulatedFullScreenAd.h"

namespace platform {

// A rewarded video of the simulated network (see SimulatedFullScreenAd).
class SimulatedRewardedAd : public IRewardedAd, public std::enable_shared_from_this<SimulatedRewardedAd> {
public:
    // Create it through a shared_ptr: shared_from_this throws on an object that none owns.
    explicit SimulatedRewardedAd(std::weak_ptr<SimulatedAdBackend> backend);

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return _ad.IsLoaded(); }
    void Show(engine::World& world) override;
    void Destroy() override { _ad.Destroy(); }

private:
    SimulatedFullScreenAd _ad;
};

}  // namespace platform
