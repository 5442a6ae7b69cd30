#pragma once

namespace engine {

class Component;
class Node;
class World;

// The one path every component takes through its hooks. Whoever changes what a component should
// be (attached, activated, enabled, moved, destroyed) asks this path to bring it in line, so the
// rules live in one place:
//   live in an active hierarchy → `Awake` once, then `OnEnable` while enabled;
//   disabled → `OnDisable` (its routines go on, as a disabled behaviour's do);
//   node inactive → its routines end, `OnDisable` if it had been enabled;
//   destroyed → asleep as above, then `OnDestroy` if it had woken.
class Lifecycle {
public:
    explicit Lifecycle(World& world) : _world(world) {}

    // A component was just attached to a live node: it joins the frame's update list and settles.
    void Attached(Component& component);
    // Brings one component in line with its node's active state and its enabled flag.
    void Settle(Component& component);
    // The same for every component of the subtree, parents before children.
    void SettleTree(Node& node);

    // Destroys a node with its subtree now: everything sleeps first, then says goodbye, so no
    // `OnDestroy` sees a half-enabled tree. The node leaves its parent or scene.
    void DestroyNode(Node& node);
    // Destroys a component now and takes it off its node.
    void DestroyComponent(Component& component);

private:
    void Register(Component& component);
    void Sleep(Component& component);
    void Farewell(Component& component);

    World& _world;
};

}  // namespace engine
