#include "engine/Scene.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

Scene::~Scene() { _roots.clear(); }

Node& Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<Node>(std::move(name))); }

Node& Scene::AddRoot(std::unique_ptr<Node> root) {
    Node& added = *root;
    added._parent = nullptr;
    added._scene = this;
    _roots.push_back(std::move(root));
    if (_live) World::Current().RefreshTree(added);
    return added;
}

std::unique_ptr<Node> Scene::DetachRoot(Node& root) {
    auto found = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (found == _roots.end()) return nullptr;
    std::unique_ptr<Node> detached = std::move(*found);
    _roots.erase(found);
    detached->_scene = nullptr;
    if (_live) World::Current().RefreshTree(*detached);
    return detached;
}

Node* Scene::Find(std::string_view path) const { return Node::FindIn(_roots, path); }

}  // namespace engine
