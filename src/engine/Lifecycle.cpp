/*
 * Brings components in line by comparing what each has been told (`_awoken`, `_enableSignalled`)
 * with what its node and `_enabled` now say. Settle and SettleTree handle changes of state; the
 * two Destroy methods run Sleep, then Farewell, then drop ownership. Each flag changes before its
 * hook runs, so a hook that leads back here is not called a second time. Hooks can destroy nodes
 * and components, so Refs are held across them and tested afterwards.
 */
#include "engine/Lifecycle.h"

#include <vector>

#include "engine/CallbackGuard.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/TakeOwned.h"
#include "engine/World.h"

namespace engine {
namespace {

// Lists a node before its descendants, so DestroyNode reaches parents first. The Refs let it skip
// a node that a hook has destroyed in the meantime.
void CollectSubtree(Node& node, std::vector<Ref<Node>>& out) {
    out.emplace_back(&node);
    for (auto& child : node.Children()) CollectSubtree(*child, out);
}

}  // namespace

void Lifecycle::Register(Component& component) {
    if (component._registered) return;
    component._registered = true;
    _world._components.emplace_back(&component);
}

void Lifecycle::Attached(Component& component) {
    Register(component);
    Settle(component);
}

void Lifecycle::Settle(Component& component) {
    if (component.IsDestroyPending()) return;
    Ref<Component> alive(&component);
    Node& node = *component._node;
    if (node.ActiveInHierarchy()) {
        if (!component._awoken) {
            component._awoken = true;
            Register(component);
            CallbackGuard::Run("Awake", &component, [&] { component.Awake(); });
        }
        // An Awake may have deactivated the node or destroyed the component.
        if (!alive || !node.ActiveInHierarchy()) return;
        // Read after Awake, so a component that cleared `_enabled` there gets neither hook: no
        // OnEnable, and no OnDisable because no enable was signalled.
        if (component._enabled && !component._enableSignalled) {
            component._enableSignalled = true;
            CallbackGuard::Run("OnEnable", &component, [&] { component.OnEnable(); });
        } else if (!component._enabled && component._enableSignalled) {
            component._enableSignalled = false;
            CallbackGuard::Run("OnDisable", &component, [&] { component.OnDisable(); });
        }
    } else {
        Sleep(component);
    }
}

void Lifecycle::SettleTree(Node& node) {
    Ref<Node> self(&node);
    // The loops walk copies of the lists, since a hook may add or remove components or children
    // meanwhile.
    std::vector<Ref<Component>> components;
    components.reserve(node._components.size());
    for (auto& c : node._components) components.emplace_back(c.get());
    for (auto& ref : components) {
        if (Component* component = ref.Get()) Settle(*component);
    }
    if (!self) return;
    std::vector<Ref<Node>> children;
    children.reserve(node._children.size());
    for (auto& child : node._children) children.emplace_back(child.get());
    for (auto& child : children) {
        // A child that a hook destroyed or moved to another parent is passed over.
        if (Node* alive = child.Get(); alive != nullptr && alive->Parent() == &node) SettleTree(*alive);
    }
}

void Lifecycle::Sleep(Component& component) {
    // Comes before the early return, so routines end even when OnEnable was never signalled.
    _world._routines->StopRoutines(component);
    if (!component._enableSignalled) return;
    component._enableSignalled = false;
    CallbackGuard::Run("OnDisable", &component, [&] { component.OnDisable(); });
}

void Lifecycle::Farewell(Component& component) {
    if (component._awoken) {
        component._awoken = false;
        CallbackGuard::Run("OnDestroy", &component, [&] { component.OnDestroy(); });
    }
    // An OnDestroy may have started one more.
    _world._routines->StopRoutines(component);
}

void Lifecycle::DestroyNode(Node& node) {
    Ref<Node> self(&node);
    std::vector<Ref<Node>> subtree;
    CollectSubtree(node, subtree);
    for (auto& ref : subtree) {
        if (Node* n = ref.Get()) {
            for (auto& component : n->_components) Sleep(*component);
        }
    }
    for (auto& ref : subtree) {
        if (Node* n = ref.Get()) {
            for (auto& component : n->_components) Farewell(*component);
        }
    }
    // A hook may already have destroyed this node, leaving nothing to detach.
    if (!self) return;
    std::unique_ptr<Node> doomed;
    if (Node* parent = node.Parent()) {
        doomed = TakeOwned(parent->_children, &node);
    } else if (Scene* scene = node._scene) {
        doomed = TakeOwned(scene->_roots, &node);
    }
}

// The component is freed on return, so the caller's reference must not be used afterwards.
void Lifecycle::DestroyComponent(Component& component) {
    Sleep(component);
    Farewell(component);
    std::unique_ptr<Component> doomed = TakeOwned(component._node->_components, &component);
}

}  // namespace engine
