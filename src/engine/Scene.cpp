/*
 * Owns a scene's root nodes and tells the world's lifecycles when a tree joins or leaves.
 */
#include "engine/Scene.h"

#include "engine/Lifecycle.h"
#include "engine/TakeOwned.h"
#include "engine/World.h"

namespace engine {

Scene::~Scene() { _roots.clear(); }

Node& Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<Node>(std::move(name))); }

Node& Scene::AddRoot(std::unique_ptr<Node> root) {
    Node& added = *root;
    added._parent = nullptr;
    added._scene = this;
    _roots.push_back(std::move(root));
    // Settled only after the scene link and ownership are in place.
    if (_world != nullptr) _world->Lifecycles().SettleTree(added);
    return added;
}

std::unique_ptr<Node> Scene::DetachRoot(Node& root) {
    std::unique_ptr<Node> detached = TakeOwned(_roots, &root);
    // A node that is not a root of this scene is left untouched.
    if (!detached) return nullptr;
    detached->_scene = nullptr;
    if (_world != nullptr) _world->Lifecycles().SettleTree(*detached);
    return detached;
}

Node* Scene::Find(std::string_view path) const { return Node::FindIn(_roots, path); }

}  // namespace engine
