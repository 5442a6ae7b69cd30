/*
 * Wraps one SimulatedFullScreenAd as an interstitial and forwards loading, showing and destruction
 * to it.
 */
#pragma once

#include <memory>

#include "platform/IInterstitialAd.h"
#include "platform/SimulatedFullScreenAd.h"

namespace platform {

// An interstitial of the simulated network (see SimulatedFullScreenAd).
class SimulatedInterstitialAd : public IInterstitialAd, public std::enable_shared_from_this<SimulatedInterstitialAd> {
public:
    // Needs a shared_ptr owner: without one, Show throws std::bad_weak_ptr and load outcomes are
    // not raised.
    explicit SimulatedInterstitialAd(std::weak_ptr<SimulatedAdBackend> backend);

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return _ad.IsLoaded(); }
    void Show(engine::World& world) override;
    void Destroy() override { _ad.Destroy(); }

private:
    SimulatedFullScreenAd _ad;
};

}  // namespace platform
