/*
 * Edits and searches the node tree and keeps component lifecycles in step with it. Each node is
 * owned by one list, its parent's children or its scene's roots, while the parent and scene
 * pointers only point back. Since only a root stores its scene, scene, world and liveness are
 * found by climbing to the root. Edits that can change whether nodes are live or active first put
 * the links in their final state and then ask the world's lifecycle to settle the subtree; plain
 * reordering among siblings skips that.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TakeOwned.h"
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
    // Taken before the pointer is moved into the list; `child` must not be null.
    Node& added = *child;
    added._parent = this;
    added._scene = nullptr;
    // A negative index, or one at or past the end, appends: with three children, 1 inserts after
    // the first and 3 goes last.
    if (index < 0 || static_cast<std::size_t>(index) >= _children.size()) {
        _children.push_back(std::move(child));
    } else {
        _children.insert(_children.begin() + index, std::move(child));
    }
    if (World* world = GetWorld()) world->Lifecycles().SettleTree(added);
    return added;
}

Node& Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

std::unique_ptr<Node> Node::DetachChild(Node& child) {
    World* world = GetWorld();
    std::unique_ptr<Node> detached = TakeOwned(_children, &child);
    if (!detached) return nullptr;
    detached->_parent = nullptr;
    // The detached node no longer leads to a scene, so it is settled through the world of its
    // former parent.
    if (world != nullptr) world->Lifecycles().SettleTree(*detached);
    return detached;
}

void Node::SetParent(Node* parent) {
    // A null parent is let through even for a root: the root is then taken out and put back as the
    // last root of its scene.
    if (parent == _parent && parent != nullptr) return;
    // A cycle would make the node own itself and the climbs to the root loop forever.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot move node \"" + _name + "\" under its own descendant");
        return;
    }
    // Take the node out without waking or sleeping it; the single refresh below settles its state.
    std::unique_ptr<Node> self;
    // Scene and world are found through the links cleared below, so they are read while those are
    // still in place.
    Scene* scene = GetScene();
    World* from = GetWorld();
    if (_parent != nullptr) {
        self = TakeOwned(_parent->_children, this);
    } else if (_scene != nullptr) {
        self = TakeOwned(_scene->_roots, this);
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
    // Settled by the world it arrived in, or by the one it left when it arrived nowhere live.
    World* to = GetWorld();
    if (World* world = to != nullptr ? to : from) world->Lifecycles().SettleTree(*this);
}

Node* Node::Find(std::string_view path) const { return FindIn(_children, path); }

// Matches one path segment per level, so a plain name is looked for only in `nodes`, not deeper.
// When siblings share a name, a failed search under one goes on to the next: "a/b" finds b under
// the second "a" if the first has none. A trailing slash is ignored, so "a/" finds a.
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
    // A node with neither parent nor scene searches its own children, which cannot contain it, and
    // so reports 0.
    const auto& list = _parent != nullptr ? _parent->_children : (_scene != nullptr ? _scene->_roots : _children);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* list = _parent != nullptr ? &_parent->_children : (_scene != nullptr ? &_scene->_roots : nullptr);
    if (list == nullptr) return;
    std::unique_ptr<Node> self = TakeOwned(*list, this);
    // The index counts positions after the node has been taken out: moving A to 2 in A B C D
    // inserts it into B C D, giving B C A D. Negative values go first and large ones last.
    std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

// Relies on SetSiblingIndex limiting the index to the length of the list.
void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// A node is not its own child here, which is why SetParent tests for that case separately.
bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = _parent; node != nullptr; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Only this node's flag changes; descendants keep theirs, so turning a parent back on does not
    // wake a child that was switched off itself.
    _activeSelf = active;
    if (World* world = GetWorld()) world->Lifecycles().SettleTree(*this);
}

// Needs the flag set on this node and all its ancestors, and a live scene at the root. Nodes in a
// tree still being built therefore count as inactive even with every flag set.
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

World* Node::GetWorld() const {
    const Scene* scene = GetScene();
    return scene != nullptr ? scene->GetWorld() : nullptr;
}

Scene* Node::GetScene() const {
    const Node* root = this;
    while (root->_parent != nullptr) root = root->_parent;
    return root->_scene;
}

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // The component is linked and stored before the lifecycle hears of it, so it can already reach
    // its node and siblings at that point.
    attached._node = this;
    _components.push_back(std::move(component));
    if (World* world = GetWorld()) world->Lifecycles().Attached(attached);
    return attached;
}

// It is the topmost ancestor that moves, so everything under it survives along with `node`,
// siblings included.
void DontDestroyOnLoad(Node& node) {
    Node* root = &node;
    while (root->Parent() != nullptr) root = root->Parent();
    // A node built in a scene that is not loaded yet survives the loads of the current world.
    World* world = World::For(root, "DontDestroyOnLoad");
    if (world == nullptr) return;
    Scene& persistent = world->PersistentScene();
    if (root->GetScene() == &persistent) return;
    Scene* from = root->GetScene();
    if (from == nullptr) {
        Log::Error("DontDestroyOnLoad: node \"" + node.Name() + "\" is not in a scene");
        return;
    }
    // A move between two live scenes: nothing sleeps or wakes.
    std::unique_ptr<Node> moved = TakeOwned(from->_roots, root);
    // Only the owning list and the scene pointer change; the node stays at the same address, so
    // pointers to it remain valid.
    moved->_scene = &persistent;
    persistent._roots.push_back(std::move(moved));
    world->Lifecycles().SettleTree(*root);
}

// Nothing is freed here: the object is only scheduled with its world, so the caller's pointer is
// still usable right after the call. Null is ignored.
void Destroy(Object* object) {
    if (object == nullptr) return;
    if (World* world = World::For(object, "Destroy")) world->ScheduleDestroy(*object);
}

}  // namespace engine
