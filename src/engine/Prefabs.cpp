/*
 * Keeps templates in one process-wide registry without a lock, finds them by path and attaches the
 * node trees they build to a parent or a scene.
 */
#include "engine/Prefabs.h"

#include <map>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace engine {
namespace {

struct PrefabRegistry {
    std::map<std::string, Prefab, std::less<>> prefabs;
    std::function<Prefab(const std::string&)> resolver;
};

PrefabRegistry& Registry() {
    static PrefabRegistry registry;
    return registry;
}

}  // namespace

void Prefabs::Register(const std::string& path, Prefab prefab) { Registry().prefabs[path] = std::move(prefab); }

void Prefabs::SetResolver(std::function<Prefab(const std::string&)> resolver) {
    Registry().resolver = std::move(resolver);
}

Prefab Prefabs::Load(std::string_view path) {
    if (!Resources::IsSafeResourcePath(path)) {
        Log::Error("Refused template path \"" + std::string(path) + "\"");
        return {};
    }
    // A registered template wins over the resolver, whose result is not stored, so it is asked
    // again on each load.
    if (auto found = Registry().prefabs.find(path); found != Registry().prefabs.end()) return found->second;
    if (Registry().resolver) {
        if (Prefab prefab = Registry().resolver(std::string(path))) return prefab;
    }
    Log::Error("Template not found: " + std::string(path));
    return {};
}

void Prefabs::Clear() {
    Registry().prefabs.clear();
    Registry().resolver = nullptr;
}

// The template must not be empty: calling an empty std::function throws std::bad_function_call, so
// check what `Load` returned first.
Node& Instantiate(const Prefab& prefab, Node& parent) { return parent.AddChild(prefab()); }

Node& Instantiate(const Prefab& prefab, Scene& scene) { return scene.AddRoot(prefab()); }

}  // namespace engine
