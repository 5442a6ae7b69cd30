#pragma once

namespace engine {
class Node;
}

// Puts the ad orchestration and its network adapter under the main controller's node.
void AddAdControllerNode(engine::Node& hubNode);
