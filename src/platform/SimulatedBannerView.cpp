/*
 * Runs a banner through loading, showing, hiding and destruction. Load outcomes are drawn at once
 * but completed and raised later by a backend task, while the strip is handled directly in the
 * calling thread. The load state is shared by the view, its pending tasks and the strip, so each
 * can consult it independently of the others' lifetimes.
 */
#include "platform/SimulatedBannerView.h"

#include "engine/Node.h"
#include "engine/World.h"
#include "platform/AdCreative.h"
#include "platform/BannerAdOverlay.h"
#include "platform/SimulatedAdBackend.h"

namespace platform {

SimulatedBannerView::SimulatedBannerView(std::weak_ptr<SimulatedAdBackend> backend, AdSize size)
    : _backend(std::move(backend)), _size(size) {}

// The strip belongs to the world; the last owner of the view may be a network thread, which
// must not touch the world, so only the frame thread's Destroy removes it.
SimulatedBannerView::~SimulatedBannerView() = default;

void SimulatedBannerView::LoadAd(const AdRequest& /*request*/) {
    auto backend = _backend.lock();
    if (!backend) return;
    const std::uint64_t generation = _state->BeginLoad();
    // Zero means that no load was started, so nothing is drawn and the random streams stay where
    // they are.
    if (generation == 0) return;
    _creative = backend->DrawIndex(AdCreative::Samples().size());
    // An existing strip takes the new creative immediately; otherwise the index waits in _creative
    // until Show builds the strip.
    if (_overlay) _overlay->SetCreative(AdCreative::Samples()[_creative]);
    auto outcome = backend->DrawLoad(AdFormat::Banner);
    backend->Post(outcome.delay, [weak = weak_from_this(), state = _state, generation, error = outcome.error] {
        // The state is completed even if the view is gone. A completion it turns down raises no
        // event.
        if (!state->CompleteLoad(generation, !error.has_value())) return;
        auto self = weak.lock();
        if (!self) return;
        if (error) {
            self->OnBannerAdLoadFailed.Raise(*error);
        } else {
            self->OnBannerAdLoaded.Raise();
        }
    });
}

void SimulatedBannerView::Show(engine::World& world) {
    if (_state->IsDestroyed()) return;
    _visible = true;
    // The strip is built once; later calls only make it visible again.
    if (!_overlay) {
        auto& overlay = BannerAdOverlay::Create(world, static_cast<float>(_size.height), _state,
                                                [weak = weak_from_this()] {
                                                    if (auto self = weak.lock()) self->RaiseOpening();
                                                });
        overlay.SetCreative(AdCreative::Samples()[_creative]);
        _overlay = &overlay;
    }
    _overlay->SetVisible(true);
}

void SimulatedBannerView::Hide() {
    _visible = false;
    if (_overlay) _overlay->SetVisible(false);
}

void SimulatedBannerView::Destroy() {
    // Marking the state destroyed comes first and is final for showing: Show returns early from
    // then on, so the strip is not rebuilt.
    _state->Destroy();
    _visible = false;
    if (_overlay) engine::Destroy(&_overlay->GetNode());
    _overlay.Reset();
}

void SimulatedBannerView::RaiseOpening() {
    // The strip's callback is passed on to a network thread after the event delay; with the
    // backend gone, the event is dropped.
    auto backend = _backend.lock();
    if (!backend) return;
    backend->Post(backend->EventDelay(), [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->OnAdOpening.Raise();
    });
}

}  // namespace platform
