#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineState.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

// Points in a frame where engine services (input, tweens, rendering) plug in.
enum class FramePhase { Input, Tweens, Render };

// The running engine: scenes, the frame clock, routines, destruction and the frame order
//   main-thread actions → input → Start of new components → Update → routines waiting on a frame,
//   on time or on a condition → tweens → render → end-of-frame routines → destruction → pending
//   scene switch.
// One world is current at a time; tests make their own and step it with fixed virtual frames.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // Runs one frame that advances game time by `deltaSeconds`.
    void Tick(double deltaSeconds);
    // Virtual-clock helpers for tests and tools.
    void StepFrames(int frames, double deltaSeconds = 1.0 / 60.0);
    void StepSeconds(double seconds, double deltaSeconds = 1.0 / 60.0);

    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    float DeltaTime() const { return _deltaTime; }
    double Now() const { return _time; }
    long long FrameCount() const { return _frameCount; }
    double RealtimeSinceStartup() const;

    // --- scenes ----------------------------------------------------------------------------
    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }
    int LoadedSceneCount() const { return 1; }
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void UnregisterScene(const std::string& name);
    void SetSceneResolver(std::function<SceneBuilder(const std::string&)> resolver);
    SceneBuilder FindSceneBuilder(const std::string& name) const;
    bool RequestLoad(const std::string& name);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name);
    int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(int id);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // --- used by nodes and components ------------------------------------------------------
    void OnComponentAttached(Component& component);
    // Brings every component of the subtree in line with its node's active state.
    void RefreshTree(Node& node);
    void RefreshComponentEnabled(Component& component);
    void ScheduleDestroy(Object& object);
    void DestroyNodeNow(Node& node);
    void DestroyComponentNow(Component& component);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(const Component& owner);
    void SuspendRoutine(Routine::Handle leaf, RoutineWait wait, double seconds = 0,
                        std::function<bool()> until = {});

private:
    struct PendingAsyncLoad {
        std::string name;
        SceneBuilder builder;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> prepared;
        int frames = 0;
    };

    void RunHooks(FramePhase phase);
    void StartPhase();
    void UpdatePhase();
    void RoutinePhase(bool endOfFrame);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void KillRoutine(RoutineState& state);
    void DestroyPhase();
    void ScenePhase();
    void ReplaceActiveScene(std::unique_ptr<Scene> next);
    void UnloadScene(Scene& scene);
    void GoLive(Scene& scene);
    void ForEachLiveComponent(const std::function<void(Component&)>& action);
    void NotifyComponent(Component& component, void (*hook)(Component&));

    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::map<std::string, SceneBuilder> _builders;
    std::function<SceneBuilder(const std::string&)> _resolver;
    std::string _pendingLoad;
    std::vector<PendingAsyncLoad> _asyncLoads;
    std::map<int, std::function<void(Scene&)>> _sceneLoadedListeners;

    std::vector<Ref<Component>> _components;
    std::vector<Ref<Object>> _pendingDestroy;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::multimap<FramePhase, std::pair<int, std::function<void()>>> _hooks;
    int _nextId = 1;

    float _deltaTime = 0;
    double _time = 0;
    long long _frameCount = 0;
    bool _inEndOfFrame = false;
    std::chrono::steady_clock::time_point _startedAt;
    World* _previous = nullptr;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const Scene* scene : {_active.get(), _persistent.get()}) {
        for (const auto& root : scene->Roots()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const Scene* scene : {_active.get(), _persistent.get()}) {
        for (const auto& root : scene->Roots()) {
            auto more = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

}  // namespace engine
