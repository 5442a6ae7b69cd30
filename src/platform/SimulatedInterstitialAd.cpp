/*
 * Adapts the shared full-screen ad to interstitials, raising its outcomes as this object's events.
 */
#include "platform/SimulatedInterstitialAd.h"

namespace platform {

SimulatedInterstitialAd::SimulatedInterstitialAd(std::weak_ptr<SimulatedAdBackend> backend)
    : _ad(std::move(backend), AdFormat::Interstitial) {}

void SimulatedInterstitialAd::LoadAd(const AdRequest& /*request*/) {
    _ad.LoadRaising(weak_from_this());
}

void SimulatedInterstitialAd::Show(engine::World& world) {
    // The callbacks share ownership, keeping the ad alive for as long as they are held.
    auto self = shared_from_this();
    _ad.Show(world, {[self] { self->OnAdOpening.Raise(); }, nullptr, [self] { self->OnAdClosed.Raise(); }, nullptr});
}

}  // namespace platform
