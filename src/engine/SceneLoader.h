#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/SceneBuilder.h"

namespace engine {

class Scene;
class World;

// Scene loading for one world: builders by name, the resolver for names that come from data, the
// pending load and the asynchronous loads in preparation. The world asks it once a frame, after
// destruction, for a scene to put in place of the active one.
class SceneLoader {
public:
    explicit SceneLoader(World& world) : _world(world) {}
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void Register(const std::string& name, SceneBuilder builder);
    void Unregister(const std::string& name);
    void SetResolver(std::function<SceneBuilder(const std::string&)> resolver);
    // The builder for `name`, or an empty function for a refused or unknown name.
    SceneBuilder Find(const std::string& name) const;

    bool Load(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    // Scenes an asynchronous load has built that wait for permission to replace the active one.
    int PreparedCount() const;

    int AddLoadedListener(std::function<void(Scene&)> listener);
    void RemoveLoadedListener(int id);
    // Tells the listeners that `scene` went live.
    void NotifyLoaded(Scene& scene);

    // Runs the frame's step: a pending load replaces the active scene; asynchronous loads advance
    // and replace it once ready and allowed.
    void Advance();

private:
    struct PendingAsyncLoad {
        std::string name;
        SceneBuilder builder;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> prepared;
        int frames = 0;
    };

    SceneBuilder Resolve(const std::string& name) const;
    std::unique_ptr<Scene> Build(const std::string& name, const SceneBuilder& builder);

    World& _world;
    std::map<std::string, SceneBuilder> _builders;
    std::function<SceneBuilder(const std::string&)> _resolver;
    std::string _pendingLoad;
    std::vector<PendingAsyncLoad> _asyncLoads;
    std::map<int, std::function<void(Scene&)>> _loadedListeners;
    int _nextId = 1;
};

}  // namespace engine
