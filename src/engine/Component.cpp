#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Component::~Component() {
    if (World* world = World::TryCurrent()) world->StopRoutines(*this);
}

RectTransform& Component::Transform() const { return _node->Transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_node != nullptr && _node->IsLive()) World::Current().RefreshComponentEnabled(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _node != nullptr && _node->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_node == nullptr || !_node->ActiveInHierarchy()) {
        Log::Error("Routine not started: node \"" + (_node != nullptr ? _node->Name() : std::string("?")) +
                   "\" is not active");
        return {};
    }
    return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (World* world = World::TryCurrent()) world->StopRoutine(handle);
}

void Component::StopAllRoutines() {
    if (World* world = World::TryCurrent()) world->StopRoutines(*this);
}

}  // namespace engine
