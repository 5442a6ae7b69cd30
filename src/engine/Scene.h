#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

// A loaded scene: a name and its root nodes. While a builder fills it the scene is not yet live,
// so nothing wakes before the whole tree is wired.
class World;

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLive() const { return _world != nullptr; }
    // The world the scene is loaded in; null while a builder still fills it.
    World* GetWorld() const { return _world; }

    Node& CreateRoot(std::string name);
    Node& AddRoot(std::unique_ptr<Node> root);
    std::unique_ptr<Node> DetachRoot(Node& root);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
    // The first root (or descendant, by '/' path) with this name.
    Node* Find(std::string_view path) const;

private:
    friend class World;
    friend class Node;
    friend class Lifecycle;
    friend void DontDestroyOnLoad(Node& node);

    void GoLive(World& world) { _world = &world; }

    std::string _name;
    World* _world = nullptr;
    std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace engine
