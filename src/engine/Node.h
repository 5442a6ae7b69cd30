#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

class Component;
class Scene;
class World;

// A scene node: a name, an active flag, a parent, owned children and owned components, and a rect
// transform. A node is live while it belongs to a loaded scene; components of a node built apart
// (a scene under construction, a template being instantiated) wake only once it becomes live and
// active, so builders can wire references before any `Awake` runs.
class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // --- hierarchy -------------------------------------------------------------------------
    Node* Parent() const { return _parent; }
    // Appends (or inserts at `index`) a child; it wakes if this node is live and active.
    Node& AddChild(std::unique_ptr<Node> child, int index = -1);
    Node& CreateChild(std::string name);
    // Takes a child out of this node without destroying it (it goes dormant).
    std::unique_ptr<Node> DetachChild(Node& child);
    // Moves this node under `parent` (or to the root of its scene when null).
    void SetParent(Node* parent);
    std::size_t ChildCount() const { return _children.size(); }
    Node* Child(std::size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    // A descendant by name, or by a path of names separated by '/'.
    Node* Find(std::string_view path) const;
    // The same search starting from a list of siblings (a scene's roots, say).
    static Node* FindIn(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view path);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node& ancestor) const;

    // --- activation --------------------------------------------------------------------------
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    bool IsLive() const;
    Scene* GetScene() const;
    // The world the node lives in: that of its scene once the scene is loaded, null before.
    World* GetWorld() const;

    // --- components --------------------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class Lifecycle;
    friend void DontDestroyOnLoad(Node& node);

    Component& AttachComponent(std::unique_ptr<Component> component);
    template <class T, class Visit>
    bool VisitComponents(bool includeInactive, Visit&& visit) const;

    std::string _name;
    bool _activeSelf = true;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;  // set on scene roots only
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _transform{*this};
};

// Marks `node` (moved to the root first if needed) to survive scene loads.
void DontDestroyOnLoad(Node& node);
// Destroys a node with its subtree, or a component, at the end of the current frame.
void Destroy(Object* object);

}  // namespace engine

#include "engine/Component.h"

namespace engine {

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (component->IsDestroyPending()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (component->IsDestroyPending()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class T, class Visit>
bool Node::VisitComponents(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !_activeSelf) return true;
    for (const auto& component : _components) {
        if (component->IsDestroyPending()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            if (!visit(typed)) return false;
        }
    }
    for (const auto& child : _children) {
        if (!child->VisitComponents<T>(includeInactive, visit)) return false;
    }
    return true;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    // The node itself counts, as in the engines games are written for; when it is inactive,
    // only `includeInactive` finds anything.
    if (!includeInactive && !ActiveInHierarchy() && IsLive()) return nullptr;
    T* found = nullptr;
    VisitComponents<T>(includeInactive, [&](T* candidate) {
        found = candidate;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy() && IsLive()) return found;
    VisitComponents<T>(includeInactive, [&](T* candidate) {
        found.push_back(candidate);
        return true;
    });
    return found;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
