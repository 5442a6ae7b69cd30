#pragma once

#include <vector>

#include "engine/CallbackGuard.h"
#include "engine/Component.h"
#include "engine/Node.h"

namespace engine::ExecuteEvents {

// Handlers of type H on `node` that are active and enabled, as weak handles so that a handler
// may add or destroy components while the others are called.
template <class H>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
    std::vector<Ref<Component>> found;
    if (!node.ActiveInHierarchy()) return found;
    for (const auto& component : node.Components()) {
        if (component->IsDestroyPending() || !component->IsActiveAndEnabled()) continue;
        if (dynamic_cast<H*>(component.get()) != nullptr) found.emplace_back(component.get());
    }
    return found;
}

template <class H>
bool CanHandle(const Node& node) {
    return !HandlersOn<H>(node).empty();
}

// Calls `call(handler)` on every handler of type H on `node`; true when there was one. A handler
// that throws is logged and the rest of the input still goes where it should.
template <class H, class Call>
bool Execute(Node* node, Call&& call) {
    if (node == nullptr) return false;
    const auto handlers = HandlersOn<H>(*node);
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        CallbackGuard::Run("Input handler", component, [&] { call(*dynamic_cast<H*>(component)); });
    }
    return !handlers.empty();
}

// The nearest node, from `start` up through its ancestors, with a handler of type H.
template <class H>
Node* GetEventHandler(Node* start) {
    for (Node* node = start; node != nullptr; node = node->Parent()) {
        if (CanHandle<H>(*node)) return node;
    }
    return nullptr;
}

// Sends to the nearest handler from `start` upwards; returns the node that handled it, or null.
template <class H, class Call>
Node* ExecuteHierarchy(Node* start, Call&& call) {
    Node* target = GetEventHandler<H>(start);
    if (target != nullptr) Execute<H>(target, call);
    return target;
}

}  // namespace engine::ExecuteEvents
