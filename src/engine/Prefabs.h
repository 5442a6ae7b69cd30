#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Node;
class Scene;

// A template ("prefab"): builds a fresh, dormant node tree each time it is instantiated.
using Prefab = std::function<std::unique_ptr<Node>()>;

// Templates by resource path ("Prefabs/IconGem"). Paths follow the resource rules.
class Prefabs {
public:
    static void Register(const std::string& path, Prefab prefab);
    // Asked for paths without a registered template (templates made from data files).
    static void SetResolver(std::function<Prefab(const std::string&)> resolver);
    // The template, or an empty function (with a log line) when refused or not found.
    static Prefab Load(std::string_view path);
    static void Clear();
};

// Builds the template under `parent` (it wakes if the parent is live and active).
Node& Instantiate(const Prefab& prefab, Node& parent);
// Builds the template as a new root of `scene`.
Node& Instantiate(const Prefab& prefab, Scene& scene);

}  // namespace engine
