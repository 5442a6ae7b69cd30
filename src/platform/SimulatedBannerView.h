#pragma once

#include <memory>

#include "engine/Object.h"
#include "platform/AdLoadState.h"
#include "platform/AdSize.h"
#include "platform/IBannerView.h"

namespace platform {

class BannerAdOverlay;
class SimulatedAdBackend;

// A banner of the simulated network: a strip along the bottom of the screen that shows its ad
// while it is shown and loaded. The strip is built on the first Show (frame thread).
class SimulatedBannerView : public IBannerView, public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(std::weak_ptr<SimulatedAdBackend> backend, AdSize size);
    ~SimulatedBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show(engine::World& world) override;
    void Hide() override;
    bool IsVisible() const override { return _visible; }
    void Destroy() override;

    AdSize Size() const { return _size; }
    BannerAdOverlay* Overlay() const { return _overlay.Get(); }

private:
    void RaiseOpening();

    std::weak_ptr<SimulatedAdBackend> _backend;
    AdSize _size;
    std::shared_ptr<AdLoadState> _state = std::make_shared<AdLoadState>();
    bool _visible = false;
    std::size_t _creative = 0;
    engine::Ref<BannerAdOverlay> _overlay;
};

}  // namespace platform
