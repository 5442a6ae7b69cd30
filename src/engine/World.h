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
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"

namespace engine {

class Camera;
class EventSystem;
class LayoutRebuilder;
class MainThreadDispatcher;
class Lifecycle;
class RoutineScheduler;
class SceneLoader;
class ScreenSize;
class TweenManager;

// Points in a frame where engine services (input, tweens, rendering) plug in.
enum class FramePhase { Input, Tweens, Render };

// The running engine and the one context of everything in it: its scenes, the frame clock and
// the services a frame conducts — the lifecycle of components, routines, scene loading, tweens,
// the event system, the main-thread dispatcher and frame hooks. Nodes and components in its
// scenes know it (`Node::GetWorld`); several worlds can exist side by side, each with its own
// services. The frame order:
//   main-thread actions → input → Start of new components → Update → routines waiting on a frame,
//   on time or on a condition → tweens → render → end-of-frame routines → destruction → pending
//   scene switch.
// A world is one window or surface: its size, its main camera and its layout registry are its
// own, so worlds side by side do not see each other's.
// The newest world is the current one, for calls that come with no object of their own
// (`SceneManager`, `Tweens::To`, `Time`); tests make their own and step it with virtual frames.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world. For code that only runs inside a frame: with no world it logs and
    // aborts. Everything else uses `TryCurrent` and does nothing (with an error line) without one.
    static World& Current();
    static World* TryCurrent();

    // Runs one frame that advances game time by `deltaSeconds`.
    void Tick(double deltaSeconds);
    // Virtual-clock helpers for tests and tools.
    void StepFrames(int frames, double deltaSeconds = 1.0 / 60.0);
    void StepSeconds(double seconds, double deltaSeconds = 1.0 / 60.0);

    // A hook runs in its phase every frame; `owner` names it in the log line should it throw.
    int AddHook(FramePhase phase, std::function<void()> hook, std::string owner = "Frame hook");
    void RemoveHook(int id);

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    float DeltaTime() const { return _deltaTime; }
    double Now() const { return _time; }
    long long FrameCount() const { return _frameCount; }
    double RealtimeSinceStartup() const;

    // --- services ----------------------------------------------------------------------------
    TweenManager& Tweens() { return *_tweens; }
    RoutineScheduler& Routines() { return *_routines; }
    SceneLoader& Scenes() { return *_scenes; }
    Lifecycle& Lifecycles() { return *_lifecycle; }
    // Work handed to this world's frame thread; threads keep the pointer, not the world.
    const std::shared_ptr<MainThreadDispatcher>& Dispatcher() const { return _dispatcher; }
    // The event system routing input in this world, null when none was made.
    EventSystem* Events() const { return _events; }
    // An event system registers itself; the previous one comes back when it goes.
    void SetEvents(EventSystem* events) { _events = events; }

    // --- the window or surface it shows on ---------------------------------------------------
    // The drawable area's size, which whoever owns the window or surface keeps up to date.
    ScreenSize& Surface() { return *_surface; }
    const ScreenSize& Surface() const { return *_surface; }
    Camera& MainCamera() { return *_camera; }
    LayoutRebuilder& Layouts() { return *_layouts; }

    // What the frame loop and the renderer tell each other. A frame that looks as the last one
    // shown is not drawn again: `drawn` says whether this frame drew (and so is to be shown);
    // `repaint` asks the next draw to paint in full (the window was exposed or resized, its
    // buffer was lost, or a picture of it is wanted).
    struct Presentation {
        bool drawn = false;
        bool repaint = false;
    };
    Presentation& FramePresentation() { return _presentation; }

    // --- scenes ----------------------------------------------------------------------------
    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }
    // The active scene plus scenes built by asynchronous loads that wait for activation.
    int LoadedSceneCount() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // --- used by nodes and components ------------------------------------------------------
    void ScheduleDestroy(Object& object);
    // The world that `object` (a node, or a component by its node) lives in, else the current
    // world; null, after an error line naming `action`, when there is neither. The one answer
    // to "no world".
    static World* For(const Object* object, const char* action);

private:
    friend class Lifecycle;
    friend class SceneLoader;

    void RunHooks(FramePhase phase);
    void StartPhase();
    void UpdatePhase();
    void DestroyPhase();
    void ReplaceActiveScene(std::unique_ptr<Scene> next);
    void UnloadScene(Scene& scene);
    void GoLive(Scene& scene);
    void ForEachLiveComponent(const char* what, const std::function<void(Component&)>& action);

    struct Hook {
        int id;
        std::function<void()> run;
        std::string owner;
    };

    // First in, last out: components reach these until the scenes are gone.
    std::unique_ptr<ScreenSize> _surface;
    std::unique_ptr<Camera> _camera;
    std::unique_ptr<LayoutRebuilder> _layouts;

    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::vector<Ref<Component>> _components;
    std::vector<Ref<Object>> _pendingDestroy;
    std::multimap<FramePhase, Hook> _hooks;
    int _nextHookId = 1;

    std::unique_ptr<Lifecycle> _lifecycle;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneLoader> _scenes;
    std::unique_ptr<TweenManager> _tweens;
    std::shared_ptr<MainThreadDispatcher> _dispatcher;
    EventSystem* _events = nullptr;
    Presentation _presentation;

    float _deltaTime = 0;
    double _time = 0;
    long long _frameCount = 0;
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
