#include "scenes/AdControllerNode.h"

#include <mutex>

#include "ads/AdController.h"
#include "ads/AdNetworkController.h"
#include "engine/Node.h"
#include "scenes/GameScenes.h"

void RegisterAdControllerNode() {
    static std::once_flag once;
    std::call_once(once, [] {
        AddMainControllerExtension([](engine::Node& hubNode) {
            engine::Node& ads = hubNode.CreateChild("AdController");
            ads.AddComponent<AdController>();
            ads.CreateChild("AdNetworkController").AddComponent<AdNetworkController>();
        });
    });
}
