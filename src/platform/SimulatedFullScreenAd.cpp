/*
 * Carries a full-screen ad from load to presentation and turns what the overlay reports into
 * delayed events. Load and Show meet in the shared load state: a completed load makes the ad
 * available, and Show must take it from there before presenting. The backend supplies the random
 * draws, the settings and the threads.
 */
#include "platform/SimulatedFullScreenAd.h"

#include "engine/World.h"
#include "platform/AdCreative.h"
#include "platform/FullScreenAdOverlay.h"
#include "platform/SimulatedAdBackend.h"

namespace platform {

SimulatedFullScreenAd::SimulatedFullScreenAd(std::weak_ptr<SimulatedAdBackend> backend, AdFormat format)
    : _backend(std::move(backend)), _format(format) {}

void SimulatedFullScreenAd::Load(std::function<void(std::optional<AdError>)> onDone) {
    auto backend = _backend.lock();
    if (!backend) return;
    const std::uint64_t generation = _state->BeginLoad();
    if (generation == 0) return;
    SimulatedAdBackend::LoadOutcome outcome = backend->DrawLoad(_format);
    backend->Post(outcome.delay, [state = _state, generation, error = outcome.error, onDone = std::move(onDone)] {
        // CompleteLoad is evaluated first so that the state is updated even without a callback.
        // Capturing the state instead of this lets the task outlive the ad.
        if (state->CompleteLoad(generation, !error.has_value()) && onDone) onDone(error);
    });
}

bool SimulatedFullScreenAd::Show(engine::World& world, Events events) {
    auto backend = _backend.lock();
    // The backend is checked first, so the ad is not taken when there is no network left to
    // present it.
    if (!backend || !_state->TakeForShow()) return false;
    // A drawn failure still returns true, because the ad was taken. The caller learns of it later
    // through failedToPresent, and no overlay appears.
    if (backend->DrawPresentFailure(_format)) {
        backend->Post(backend->EventDelay(), [failed = std::move(events.failedToPresent)] {
            if (failed) failed(AdError{AdError::INTERNAL_ERROR, "The ad failed to present"});
        });
        return true;
    }
    const AdNetworkSettings settings = backend->Settings();
    FullScreenAdOverlay::Spec spec;
    // A rewarded interstitial sets both flags, a plain rewarded ad only this one.
    spec.isRewarded = _format != AdFormat::Interstitial;
    spec.isRewardedInterstitial = _format == AdFormat::RewardedInterstitial;
    spec.creative = AdCreative::Samples()[backend->DrawIndex(AdCreative::Samples().size())];
    spec.closeAfterSeconds = settings.interstitialCloseAfterSeconds;
    spec.rewardSeconds = settings.rewardedSeconds;
    spec.autoCloseAfterSeconds = settings.autoCloseAfterSeconds;

    // The overlay reports on the frame thread; the events go out from the network's threads.
    std::weak_ptr<SimulatedAdBackend> weakBackend = backend;
    // The weak reference keeps an overlay on screen from holding the backend alive; once the
    // backend is gone, events are dropped.
    auto raise = [weakBackend](std::function<void()> event) {
        if (!event) return;
        if (auto live = weakBackend.lock()) live->Post(live->EventDelay(), std::move(event));
    };
    // Both callbacks own copies of their events and do not refer to this object, so it may be
    // destroyed while the overlay is up.
    FullScreenAdOverlay::Present(
        world,
        spec,
        [raise, earned = events.earned] {
            raise([earned] {
                if (earned) earned(AdReward{});
            });
        },
        [raise, closed = events.closed] { raise(closed); });
    if (events.opened) raise(std::move(events.opened));
    return true;
}

}  // namespace platform
