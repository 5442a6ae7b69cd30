/*
 * Turns scene names into scenes for one world. Find looks a name up among the registered builders
 * and then asks the resolver. Load and LoadAsync only record a request; Advance later builds the
 * scene and hands it to the world, which calls NotifyLoaded once the scene is live. One slot holds
 * the plain load and a list holds the asynchronous ones.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <utility>

#include "engine/CallbackGuard.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

// Defined here because the pending loads own scenes, and the header only declares Scene.
SceneLoader::~SceneLoader() = default;

void SceneLoader::Register(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

void SceneLoader::Unregister(const std::string& name) { _builders.erase(name); }

void SceneLoader::SetResolver(std::function<SceneBuilder(const std::string&)> resolver) {
    _resolver = std::move(resolver);
}

// Logs nothing itself, so a caller can probe a name. A registered builder wins over the resolver,
// which is asked again on each miss.
SceneBuilder SceneLoader::Find(const std::string& name) const {
    if (!Resources::IsSafeName(name)) return {};
    if (auto found = _builders.find(name); found != _builders.end()) return found->second;
    if (_resolver) return _resolver(name);
    return {};
}

SceneBuilder SceneLoader::Resolve(const std::string& name) const {
    if (!Resources::IsSafeName(name)) {
        Log::Error("Refused scene name \"" + name + "\"");
        return {};
    }
    SceneBuilder builder = Find(name);
    if (!builder) Log::Error("Scene \"" + name + "\" is not known");
    return builder;
}

// Only checks that the name resolves now. A second call before Advance overwrites the first, so
// the last name wins.
bool SceneLoader::Load(const std::string& name) {
    if (!Resolve(name)) return false;
    _pendingLoad = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(const std::string& name) {
    SceneBuilder builder = Resolve(name);
    if (!builder) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    // The entry keeps its own builder, so a later Unregister does not affect this load.
    _asyncLoads.push_back(PendingAsyncLoad{name, std::move(builder), operation, nullptr, 0});
    return operation;
}

int SceneLoader::PreparedCount() const {
    return static_cast<int>(std::count_if(_asyncLoads.begin(), _asyncLoads.end(),
                                          [](const PendingAsyncLoad& load) { return load.prepared != nullptr; }));
}

int SceneLoader::AddLoadedListener(std::function<void(Scene&)> listener) {
    int id = _nextId++;
    _loadedListeners[id] = std::move(listener);
    return id;
}

void SceneLoader::RemoveLoadedListener(int id) { _loadedListeners.erase(id); }

void SceneLoader::NotifyLoaded(Scene& scene) {
    // Runs over a copy, so listeners may add or remove listeners; one removed meanwhile is still
    // called this time.
    auto listeners = _loadedListeners;
    for (auto& entry : listeners) {
        // A named reference, not a structured binding: clang before 16 cannot capture those.
        auto& listener = entry.second;
        CallbackGuard::Run("Scene-loaded listener", scene.Name(), [&] { listener(scene); });
    }
}

std::unique_ptr<Scene> SceneLoader::Build(const std::string& name, const SceneBuilder& builder) {
    auto scene = std::make_unique<Scene>(name);
    // A builder that throws leaves what it built so far; the scene still loads, as far as it got.
    CallbackGuard::Run("Scene builder", name, [&] { builder(*scene); });
    return scene;
}

void SceneLoader::Advance() {
    if (!_pendingLoad.empty()) {
        // The slot is emptied first, so a Load made by the builder or by a listener stays for the
        // next call.
        std::string name = std::exchange(_pendingLoad, {});
        if (SceneBuilder builder = Find(name)) _world.ReplaceActiveScene(Build(name, builder));
    }
    // An asynchronous load prepares its scene over a few frames, then waits for permission.
    for (std::size_t i = 0; i < _asyncLoads.size();) {
        PendingAsyncLoad& load = _asyncLoads[i];
        ++load.frames;
        if (!load.prepared && load.frames >= 2) load.prepared = Build(load.name, load.builder);
        // Frame 1 gives 0.3, frame 2 has the scene built at 0.6, and frame 3 reaches the 0.9 cap,
        // where activation becomes possible.
        load.operation->progress = std::min(0.9f, 0.3f * static_cast<float>(load.frames));
        if (load.prepared && load.operation->progress >= 0.9f && load.operation->allowSceneActivation) {
            // Erasing the entry invalidates load, so the operation and the scene are taken out
            // first.
            std::shared_ptr<AsyncOperation> operation = load.operation;
            std::unique_ptr<Scene> scene = std::move(load.prepared);
            _asyncLoads.erase(_asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
            _world.ReplaceActiveScene(std::move(scene));
            operation->progress = 1;
            operation->isDone = true;
            // The next entry has moved into slot i, so i stays.
            continue;
        }
        ++i;
    }
}

}  // namespace engine
