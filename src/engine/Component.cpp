/*
 * Connects a component to its world through the node that holds it: enabling goes to the lifecycle
 * bookkeeping, routines to the scheduler. Without a node or world, most of these calls do nothing.
 */
#include "engine/Component.h"

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"

namespace engine {

Component::~Component() {
    // Ends this component's routines so that none is resumed on a destroyed object.
    if (World* world = GetWorld()) world->Routines().StopRoutines(*this);
}

World* Component::GetWorld() const { return _node != nullptr ? _node->GetWorld() : nullptr; }

// Needs a node; unlike the calls around it, this one does not check.
RectTransform& Component::Transform() const { return _node->Transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is already changed here, so Settle sees the new state.
    if (World* world = GetWorld()) world->Lifecycles().Settle(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _node != nullptr && _node->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Active in the hierarchy implies live, so the node has its world.
    if (_node == nullptr || !_node->ActiveInHierarchy()) {
        Log::Error("Routine not started: node \"" + (_node != nullptr ? _node->Name() : std::string("?")) +
                   "\" is not active");
        return {};
    }
    return _node->GetWorld()->Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (World* world = GetWorld()) world->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (World* world = GetWorld()) world->Routines().StopRoutines(*this);
}

}  // namespace engine
