/*
 * Adapts the shared full-screen ad to the rewarded format, adding the earned reward to the raised
 * events.
 */
#include "platform/SimulatedRewardedAd.h"

namespace platform {

SimulatedRewardedAd::SimulatedRewardedAd(std::weak_ptr<SimulatedAdBackend> backend)
    : _ad(std::move(backend), AdFormat::Rewarded) {}

void SimulatedRewardedAd::LoadAd(const AdRequest& /*request*/) {
    _ad.LoadRaising(weak_from_this());
}

void SimulatedRewardedAd::Show(engine::World& world) {
    // Show's callbacks keep the ad alive, whereas a pending load holds it only weakly.
    auto self = shared_from_this();
    _ad.Show(world, {[self] { self->OnAdOpening.Raise(); }, [self](AdReward reward) { self->OnUserEarnedReward.Raise(reward); },
              [self] { self->OnAdClosed.Raise(); }, nullptr});
}

}  // namespace platform
