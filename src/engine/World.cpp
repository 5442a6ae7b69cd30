/*
 * Runs one engine world: its scenes, components, routines, tweens and main-thread queue. Tick
 * drives a frame in a fixed order, from queued work and input through Start, Update, routines,
 * tweens and rendering to scheduled destruction and scene loading. Destruction is deferred through
 * _pendingDestroy, and loops that call user code work on copies or fixed counts, because that code
 * may change the lists. Worlds form a chain through _previous, with the newest as the current one.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>

#include "engine/CallbackGuard.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneLoader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScreenSize.h"

namespace engine {
namespace {

World*& CurrentWorld() {
    static World* current = nullptr;
    return current;
}

}  // namespace

// The camera takes the surface, so _surface has to be declared before _camera in the class. The
// first two scenes go live through Scene::GoLive alone, so they cause no log line and no loaded
// notification.
World::World()
    : _surface(std::make_unique<ScreenSize>()),
      _camera(std::make_unique<Camera>(*_surface)),
      _layouts(std::make_unique<LayoutRebuilder>()),
      _active(std::make_unique<Scene>("Untitled")),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad")),
      _lifecycle(std::make_unique<Lifecycle>(*this)),
      _routines(std::make_unique<RoutineScheduler>(*this)),
      _scenes(std::make_unique<SceneLoader>(*this)),
      _tweens(std::make_unique<TweenManager>()),
      _dispatcher(std::make_shared<MainThreadDispatcher>()),
      _startedAt(std::chrono::steady_clock::now()),
      _previous(CurrentWorld()) {
    CurrentWorld() = this;
    MainThreadDispatcher::SetCurrent(_dispatcher);
    _active->GoLive(*this);
    _persistent->GoLive(*this);
}

// Nodes are destroyed while this world is still in the chain and its routines and tweens still
// exist, so code run by their destruction can use them.
World::~World() {
    UnloadScene(*_active);
    UnloadScene(*_persistent);
    _routines->Clear();
    if (CurrentWorld() == this) {
        CurrentWorld() = _previous;
    } else {
        // Worlds ended out of order: drop this one from the chain of previous worlds.
        for (World* world = CurrentWorld(); world != nullptr; world = world->_previous) {
            // With worlds A, B and C, ending B points C back to A, so A becomes current when C
            // ends.
            if (world->_previous == this) {
                world->_previous = _previous;
                break;
            }
        }
    }
    MainThreadDispatcher::SetCurrent(CurrentWorld() != nullptr ? CurrentWorld()->_dispatcher : nullptr);
    // Threads may still hold this queue and post to it; nothing runs what they post any more.
    _dispatcher->Clear();
}

// Ends the process when no world runs; TryCurrent and For are for callers that can cope without
// one.
World& World::Current() {
    World* world = CurrentWorld();
    if (world == nullptr) {
        Log::Error("No engine world is running");
        std::terminate();
    }
    return *world;
}

World* World::TryCurrent() { return CurrentWorld(); }

// The object's own world comes first, found through its node. A null object, a component without a
// node or a node without a world falls back to the current world.
World* World::For(const Object* object, const char* action) {
    const Node* node = dynamic_cast<const Node*>(object);
    if (const auto* component = dynamic_cast<const Component*>(object); component != nullptr && component->HasNode()) {
        node = &component->GetNode();
    }
    if (node != nullptr) {
        if (World* own = node->GetWorld()) return own;
    }
    if (World* current = CurrentWorld()) return current;
    Log::Error(std::string(action) + ": no engine world is running; ignored");
    return nullptr;
}

double World::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _startedAt).count();
}

// The 1 is the active scene, present from construction; the persistent one is left out.
int World::LoadedSceneCount() const { return 1 + _scenes->PreparedCount(); }

// --- frame ----------------------------------------------------------------------------------

void World::Tick(double deltaSeconds) {
    _deltaTime = static_cast<float>(deltaSeconds);
    _time += deltaSeconds;
    _dispatcher->Drain();
    RunHooks(FramePhase::Input);
    StartPhase();
    UpdatePhase();
    // Routines get two passes: this one after the updates, and another after the render hooks.
    _routines->RunDue(false);
    _tweens->Update(_deltaTime);
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Render);
    _routines->RunDue(true);
    DestroyPhase();
    _scenes->Advance();
    // Counted last, so callbacks during a frame see the number of frames completed before it.
    ++_frameCount;
}

void World::StepFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) Tick(deltaSeconds);
}

// Adding 0.5 rounds to the nearest frame: 1 s in steps of 0.03 s is 33.3, plus 0.5 is 33.8, cut to
// 33. deltaSeconds must not be zero.
void World::StepSeconds(double seconds, double deltaSeconds) {
    // Count frames rather than accumulate time so that the number of frames is exact.
    auto frames = static_cast<int>(seconds / deltaSeconds + 0.5);
    StepFrames(frames, deltaSeconds);
}

int World::AddHook(FramePhase phase, std::function<void()> hook, std::string owner) {
    int id = _nextHookId++;
    _hooks.emplace(phase, Hook{id, std::move(hook), std::move(owner)});
    return id;
}

void World::RemoveHook(int id) {
    for (auto it = _hooks.begin(); it != _hooks.end(); ++it) {
        if (it->second.id == id) {
            _hooks.erase(it);
            return;
        }
    }
}

void World::RunHooks(FramePhase phase) {
    auto [begin, end] = _hooks.equal_range(phase);
    // Copied because a hook may add or remove hooks; one removed during the phase still runs this
    // time.
    std::vector<Hook> hooks;
    for (auto it = begin; it != end; ++it) hooks.push_back(it->second);
    for (auto& hook : hooks) CallbackGuard::Run("Frame hook", hook.owner, hook.run);
}

void World::StartPhase() {
    // Components woken during a Start get theirs in the next frame, before their first Update.
    std::size_t count = _components.size();
    // Goes by index, since a Start may add components and so move the vector's storage.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i].Get();
        if (component == nullptr || component->_started || !component->_enableSignalled) continue;
        if (component->IsDestroyPending()) continue;
        // Set before the call, so a Start that fails is not tried again.
        component->_started = true;
        CallbackGuard::Run("Start", component, [&] { component->Start(); });
    }
}

void World::UpdatePhase() {
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i].Get();
        if (component == nullptr || !component->_started || !component->_enableSignalled) continue;
        if (component->IsDestroyPending()) continue;
        CallbackGuard::Run("Update", component, [&] { component->Update(); });
    }
}

// --- destruction ----------------------------------------------------------------------------

void World::ScheduleDestroy(Object& object) {
    // The flag keeps an object from being queued twice, and the Start and Update phases skip a
    // component that carries it.
    if (object._destroyPending) return;
    object._destroyPending = true;
    _pendingDestroy.emplace_back(&object);
}

void World::DestroyPhase() {
    // Destruction may schedule more (an OnDestroy destroying a sibling): keep going until settled.
    while (!_pendingDestroy.empty()) {
        std::vector<Ref<Object>> batch;
        // Swapped out so that ScheduleDestroy can append to _pendingDestroy while the batch is
        // walked.
        batch.swap(_pendingDestroy);
        for (auto& ref : batch) {
            Object* object = ref.Get();
            // Already gone, for instance destroyed along with an earlier entry.
            if (object == nullptr) continue;
            if (auto* node = dynamic_cast<Node*>(object)) {
                _lifecycle->DestroyNode(*node);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                _lifecycle->DestroyComponent(*component);
            }
        }
    }
    // Dead references are dropped here, outside the index loops of the Start and Update phases.
    std::erase_if(_components, [](const Ref<Component>& ref) { return !ref; });
}

// --- application notifications ----------------------------------------------------------------

void World::ForEachLiveComponent(const char* what, const std::function<void(Component&)>& action) {
    // A snapshot, so components added by a callback are not notified; those destroyed meanwhile
    // come back null and are skipped.
    std::vector<Ref<Component>> snapshot = _components;
    for (auto& ref : snapshot) {
        Component* component = ref.Get();
        if (component == nullptr || !component->_awoken) continue;
        CallbackGuard::Run(what, component, [&] { action(*component); });
    }
}

void World::NotifyPause(bool paused) {
    ForEachLiveComponent("OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    ForEachLiveComponent("OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    ForEachLiveComponent("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

// --- scenes ---------------------------------------------------------------------------------

void World::UnloadScene(Scene& scene) {
    while (!scene._roots.empty()) _lifecycle->DestroyNode(*scene._roots.back());
}

void World::GoLive(Scene& scene) {
    Log::Info("Scene \"" + scene.Name() + "\" loaded");
    scene.GoLive(*this);
    // References rather than plain pointers, because settling one root may destroy another before
    // its turn.
    std::vector<Ref<Node>> roots;
    for (auto& root : scene._roots) roots.emplace_back(root.get());
    for (auto& root : roots) {
        if (Node* node = root.Get()) _lifecycle->SettleTree(*node);
    }
    _scenes->NotifyLoaded(scene);
}

void World::ReplaceActiveScene(std::unique_ptr<Scene> next) {
    // The old scene is emptied first, and _active changes before GoLive, so waking nodes and
    // listeners already find the new scene. The persistent scene is not touched.
    UnloadScene(*_active);
    _active = std::move(next);
    GoLive(*_active);
}

}  // namespace engine
