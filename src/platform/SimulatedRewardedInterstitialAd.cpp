/*
 * Passes the two steps of a rewarded interstitial, loading and showing, to a SimulatedFullScreenAd
 * and turns its callbacks into the game's completion and events. Both steps call shared_from_this,
 * so a shared_ptr must already own the ad.
 */
#include "platform/SimulatedRewardedInterstitialAd.h"

namespace platform {

SimulatedRewardedInterstitialAd::SimulatedRewardedInterstitialAd(std::weak_ptr<SimulatedAdBackend> backend)
    : _ad(std::move(backend), AdFormat::RewardedInterstitial) {}

void SimulatedRewardedInterstitialAd::Load(
    std::function<void(std::shared_ptr<IRewardedInterstitialAd>, std::string)> onLoaded) {
    // The network holds the ad while it loads; the game gets it with the completion.
    _ad.Load([self = shared_from_this(), onLoaded = std::move(onLoaded)](std::optional<AdError> error) {
        if (!onLoaded) return;
        if (error) {
            onLoaded(nullptr, error->ToString());
        } else {
            onLoaded(self, "");
        }
    });
}

void SimulatedRewardedInterstitialAd::Show(engine::World& world, std::function<void(AdReward)> userEarnedReward) {
    // Each event callback holds a strong reference, so the ad outlives a caller that drops its own
    // pointer while these callbacks are still held.
    auto self = shared_from_this();
    _ad.Show(world, {[self] { self->OnAdDidPresent.Raise(); }, std::move(userEarnedReward),
              [self] { self->OnAdDidDismiss.Raise(); },
              [self](AdError error) { self->OnAdFailedToPresent.Raise(error); }});
}

}  // namespace platform
