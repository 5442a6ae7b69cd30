#include "platform/SimulatedInterstitialAd.h"

namespace platform {

SimulatedInterstitialAd::SimulatedInterstitialAd(std::weak_ptr<SimulatedAdBackend> backend)
    : _ad(std::move(backend), AdFormat::Interstitial) {}

void SimulatedInterstitialAd::LoadAd(const AdRequest& /*request*/) {
    _ad.Load([weak = weak_from_this()](std::optional<AdError> error) {
        auto self = weak.lock();
        if (!self) return;
        if (error) {
            self->OnAdFailedToLoad.Raise(*error);
        } else {
            self->OnAdLoaded.Raise();
        }
    });
}

void SimulatedInterstitialAd::Show() {
    auto self = shared_from_this();
    _ad.Show({[self] { self->OnAdOpening.Raise(); }, nullptr, [self] { self->OnAdClosed.Raise(); }, nullptr});
}

}  // namespace platform
