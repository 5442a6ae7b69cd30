#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Object.h"
#include "platform/AdError.h"
#include "platform/AdLoadState.h"
#include "platform/AdNetworkSettings.h"
#include "platform/AdReward.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace platform {

class SimulatedAdBackend;

// Loading and showing, as the three full-screen formats of the simulated network share them. A
// load's outcome is drawn when it starts and delivered on one of the network's threads after its
// latency; a later load or a destroy supersedes it silently. An ad on screen finishes and reports
// its close whatever happens to its object meanwhile.
class SimulatedFullScreenAd {
public:
    // Raised on the network's threads.
    struct Events {
        std::function<void()> opened;
        std::function<void(AdReward)> earned;
        std::function<void()> closed;
        std::function<void(AdError)> failedToPresent;
    };

    SimulatedFullScreenAd(std::weak_ptr<SimulatedAdBackend> backend, AdFormat format);

    // `onDone` gets the error of a failed load, nothing for a loaded ad; on a network thread.
    void Load(std::function<void(std::optional<AdError>)> onDone);
    // A load whose outcome is raised as the owning ad object's own `OnAdLoaded` /
    // `OnAdFailedToLoad`, and dropped once that object is gone.
    template <class Ad>
    void LoadRaising(std::weak_ptr<Ad> owner) {
        Load([owner = std::move(owner)](std::optional<AdError> error) {
            auto self = owner.lock();
            if (!self) return;
            if (error) {
                self->OnAdFailedToLoad.Raise(*error);
            } else {
                self->OnAdLoaded.Raise();
            }
        });
    }
    bool IsLoaded() const { return _state->IsLoaded(); }
    // Shows a loaded ad over the screen of `world` (frame thread); false when there is none.
    bool Show(engine::World& world, Events events);
    void Destroy() { _state->Destroy(); }

private:
    std::weak_ptr<SimulatedAdBackend> _backend;
    AdFormat _format;
    std::shared_ptr<AdLoadState> _state = std::make_shared<AdLoadState>();
};

}  // namespace platform
