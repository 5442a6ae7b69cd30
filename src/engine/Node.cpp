#include "engine/Node.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

// Children and components go with their node; components first, as their hooks may still look
// at the children.
Node::~Node() {
    _components.clear();
    _children.clear();
}

Node& Node::AddChild(std::unique_ptr<Node> child, int index) {
    Node& added = *child;
    added._parent = this;
    added._scene = nullptr;
    if (index < 0 || static_cast<std::size_t>(index) >= _children.size()) {
        _children.push_back(std::move(child));
    } else {
        _children.insert(_children.begin() + index, std::move(child));
    }
    if (IsLive()) World::Current().RefreshTree(added);
    return added;
}

Node& Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

std::unique_ptr<Node> Node::DetachChild(Node& child) {
    auto found = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == _children.end()) return nullptr;
    std::unique_ptr<Node> detached = std::move(*found);
    _children.erase(found);
    detached->_parent = nullptr;
    if (World* world = World::TryCurrent(); world != nullptr && IsLive()) world->RefreshTree(*detached);
    return detached;
}

void Node::SetParent(Node* parent) {
    if (parent == _parent && parent != nullptr) return;
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot move node \"" + _name + "\" under its own descendant");
        return;
    }
    // Take the node out without waking or sleeping it; the single refresh below settles its state.
    std::unique_ptr<Node> self;
    Scene* scene = GetScene();
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        self = std::move(*found);
        siblings.erase(found);
    } else if (_scene != nullptr) {
        auto& roots = _scene->_roots;
        auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& c) { return c.get() == this; });
        self = std::move(*found);
        roots.erase(found);
    } else {
        Log::Error("Node \"" + _name + "\" is not in a scene or under a parent; SetParent ignored");
        return;
    }
    _parent = nullptr;
    _scene = nullptr;
    if (parent != nullptr) {
        self->_parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        self->_scene = scene;
        scene->_roots.push_back(std::move(self));
    }
    if (World* world = World::TryCurrent(); world != nullptr) world->RefreshTree(*this);
}

Node* Node::Find(std::string_view path) const { return FindIn(_children, path); }

Node* Node::FindIn(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view path) {
    std::string_view head = path;
    std::string_view rest;
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        head = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    for (const auto& node : nodes) {
        if (node->_name != head) continue;
        if (rest.empty()) return node.get();
        if (Node* deeper = node->Find(rest)) return deeper;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& list = _parent != nullptr ? _parent->_children : (_scene != nullptr ? _scene->_roots : _children);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* list = _parent != nullptr ? &_parent->_children : (_scene != nullptr ? &_scene->_roots : nullptr);
    if (list == nullptr) return;
    auto found = std::find_if(list->begin(), list->end(), [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*found);
    list->erase(found);
    std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = _parent; node != nullptr; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (IsLive()) World::Current().RefreshTree(*this);
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (!node->_activeSelf) return false;
        if (node->_parent == nullptr) return node->_scene != nullptr && node->_scene->IsLive();
    }
    return false;
}

bool Node::IsLive() const {
    const Scene* scene = GetScene();
    return scene != nullptr && scene->IsLive();
}

Scene* Node::GetScene() const {
    const Node* root = this;
    while (root->_parent != nullptr) root = root->_parent;
    return root->_scene;
}

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached._node = this;
    _components.push_back(std::move(component));
    if (IsLive()) World::Current().OnComponentAttached(attached);
    return attached;
}

void DontDestroyOnLoad(Node& node) {
    Node* root = &node;
    while (root->Parent() != nullptr) root = root->Parent();
    World& world = World::Current();
    Scene& persistent = world.PersistentScene();
    if (root->GetScene() == &persistent) return;
    Scene* from = root->GetScene();
    if (from == nullptr) {
        Log::Error("DontDestroyOnLoad: node \"" + node.Name() + "\" is not in a scene");
        return;
    }
    // A move between two live scenes: nothing sleeps or wakes.
    auto& roots = from->_roots;
    auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == root; });
    std::unique_ptr<Node> moved = std::move(*found);
    roots.erase(found);
    moved->_scene = &persistent;
    persistent._roots.push_back(std::move(moved));
    world.RefreshTree(*root);
}

void Destroy(Object* object) {
    if (object == nullptr) return;
    if (World* world = World::TryCurrent()) world->ScheduleDestroy(*object);
}

}  // namespace engine
