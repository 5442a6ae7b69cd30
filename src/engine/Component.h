#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Node;
class RectTransform;
class World;

// Base of every behaviour attached to a node. The world calls the lifecycle hooks:
// `Awake` once when the component first becomes live in an active hierarchy, `OnEnable` and
// `OnDisable` as it becomes active-and-enabled or stops being so, `Start` once before its first
// `Update`, `Update` every frame while active and enabled, and `OnDestroy` when it is destroyed
// (only if it had woken).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node& GetNode() const { return *_node; }
    bool HasNode() const { return _node != nullptr; }
    // The world of its node, null while the node is not live.
    World* GetWorld() const;
    RectTransform& Transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs `routine` now until its first wait; it then resumes from the frame loop. Refused (with
    // a log line) when the node is not active. Routines end when the node is deactivated or the
    // component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // App lifecycle notifications, sent to every live component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;
    friend class Lifecycle;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableSignalled = false;
    bool _registered = false;  // in the world's update list
};

}  // namespace engine

#include "engine/Node.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return _node->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _node->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _node->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
