/*
 * Builds a two-level branch: AdController's node under the hub, and AdNetworkController's node
 * under that one.
 */
#include "scenes/AdControllerNode.h"

#include "ads/AdController.h"
#include "ads/AdNetworkController.h"
#include "engine/Node.h"

void AddAdControllerNode(engine::Node& hubNode) {
    engine::Node& ads = hubNode.CreateChild("AdController");
    ads.AddComponent<AdController>();
    ads.CreateChild("AdNetworkController").AddComponent<AdNetworkController>();
}
