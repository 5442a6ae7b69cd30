#include "engine/World.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"

namespace engine {
namespace {

World*& CurrentWorld() {
    static World* current = nullptr;
    return current;
}

// Game code runs inside the frame loop; a throwing hook is logged and the frame goes on, as an
// engine would keep a game running past a faulty behaviour.
template <class Action>
void Guarded(const char* what, const std::string& name, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error(std::string(what) + " of \"" + name + "\" failed: " + error.what());
    }
}

}  // namespace

World::World()
    : _active(std::make_unique<Scene>("Untitled")),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad")),
      _startedAt(std::chrono::steady_clock::now()),
      _previous(CurrentWorld()) {
    CurrentWorld() = this;
    _active->_live = true;
    _persistent->_live = true;
}

World::~World() {
    UnloadScene(*_active);
    UnloadScene(*_persistent);
    _routines.clear();
    _active.reset();
    _persistent.reset();
    CurrentWorld() = _previous;
}

World& World::Current() {
    World* world = CurrentWorld();
    if (world == nullptr) {
        Log::Error("No engine world is running");
        std::terminate();
    }
    return *world;
}

World* World::TryCurrent() { return CurrentWorld(); }

double World::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _startedAt).count();
}

// --- frame ----------------------------------------------------------------------------------

void World::Tick(double deltaSeconds) {
    _deltaTime = static_cast<float>(deltaSeconds);
    _time += deltaSeconds;
    MainThreadDispatcher::Instance().Drain();
    RunHooks(FramePhase::Input);
    StartPhase();
    UpdatePhase();
    RoutinePhase(false);
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Render);
    RoutinePhase(true);
    DestroyPhase();
    ScenePhase();
    ++_frameCount;
}

void World::StepFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) Tick(deltaSeconds);
}

void World::StepSeconds(double seconds, double deltaSeconds) {
    // Count frames rather than accumulate time so that the number of frames is exact.
    auto frames = static_cast<int>(seconds / deltaSeconds + 0.5);
    StepFrames(frames, deltaSeconds);
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = _nextId++;
    _hooks.emplace(phase, std::make_pair(id, std::move(hook)));
    return id;
}

void World::RemoveHook(int id) {
    for (auto it = _hooks.begin(); it != _hooks.end(); ++it) {
        if (it->second.first == id) {
            _hooks.erase(it);
            return;
        }
    }
}

void World::RunHooks(FramePhase phase) {
    auto [begin, end] = _hooks.equal_range(phase);
    std::vector<std::function<void()>> hooks;
    for (auto it = begin; it != end; ++it) hooks.push_back(it->second.second);
    for (auto& hook : hooks) hook();
}

void World::StartPhase() {
    // Components woken during a Start get theirs in the next frame, before their first Update.
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i].Get();
        if (component == nullptr || component->_started || !component->_enableSignalled) continue;
        if (component->IsDestroyPending()) continue;
        component->_started = true;
        Guarded("Start", component->GetNode().Name(), [&] { component->Start(); });
    }
}

void World::UpdatePhase() {
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i].Get();
        if (component == nullptr || !component->_started || !component->_enableSignalled) continue;
        if (component->IsDestroyPending()) continue;
        Guarded("Update", component->GetNode().Name(), [&] { component->Update(); });
    }
}

// --- lifecycle ------------------------------------------------------------------------------

void World::OnComponentAttached(Component& component) {
    if (!component._registered) {
        component._registered = true;
        _components.emplace_back(&component);
    }
    if (component._node->ActiveInHierarchy()) {
        Ref<Component> alive(&component);
        component._awoken = true;
        Guarded("Awake", component._node->Name(), [&] { component.Awake(); });
        if (alive && component._enabled && !component._enableSignalled && component._node->ActiveInHierarchy()) {
            component._enableSignalled = true;
            Guarded("OnEnable", component._node->Name(), [&] { component.OnEnable(); });
        }
    }
}

void World::RefreshTree(Node& node) {
    Ref<Node> self(&node);
    bool active = node.ActiveInHierarchy();
    std::vector<Ref<Component>> components;
    components.reserve(node._components.size());
    for (auto& c : node._components) components.emplace_back(c.get());
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (component == nullptr || component->IsDestroyPending()) continue;
        if (active) {
            if (!component->_awoken) {
                component->_awoken = true;
                if (!component->_registered) {
                    component->_registered = true;
                    _components.emplace_back(component);
                }
                Guarded("Awake", node.Name(), [&] { component->Awake(); });
            }
            if (ref && component->_enabled && !component->_enableSignalled && node.ActiveInHierarchy()) {
                component->_enableSignalled = true;
                Guarded("OnEnable", node.Name(), [&] { component->OnEnable(); });
            }
        } else if (component->_enableSignalled) {
            component->_enableSignalled = false;
            StopRoutines(*component);
            Guarded("OnDisable", node.Name(), [&] { component->OnDisable(); });
        } else {
            StopRoutines(*component);
        }
    }
    if (!self) return;
    std::vector<Ref<Node>> children;
    children.reserve(node._children.size());
    for (auto& child : node._children) children.emplace_back(child.get());
    for (auto& child : children) {
        if (Node* alive = child.Get(); alive != nullptr && alive->Parent() == &node) RefreshTree(*alive);
    }
}

void World::RefreshComponentEnabled(Component& component) {
    bool shouldSignal = component._enabled && component._node->ActiveInHierarchy();
    if (shouldSignal && !component._enableSignalled) {
        if (!component._awoken) {
            component._awoken = true;
            Guarded("Awake", component._node->Name(), [&] { component.Awake(); });
        }
        component._enableSignalled = true;
        Guarded("OnEnable", component._node->Name(), [&] { component.OnEnable(); });
    } else if (!shouldSignal && component._enableSignalled) {
        component._enableSignalled = false;
        Guarded("OnDisable", component._node->Name(), [&] { component.OnDisable(); });
    }
}

void World::ScheduleDestroy(Object& object) {
    if (object._destroyPending) return;
    object._destroyPending = true;
    _pendingDestroy.emplace_back(&object);
}

namespace {
void CollectSubtree(Node& node, std::vector<Ref<Node>>& out) {
    out.emplace_back(&node);
    for (auto& child : node.Children()) CollectSubtree(*child, out);
}
}  // namespace

void World::DestroyNodeNow(Node& node) {
    Ref<Node> self(&node);
    std::vector<Ref<Node>> subtree;
    CollectSubtree(node, subtree);
    // Everything sleeps first, then says goodbye, so no OnDestroy sees a half-enabled tree.
    for (auto& ref : subtree) {
        if (Node* n = ref.Get()) {
            for (auto& component : n->_components) {
                StopRoutines(*component);
                if (component->_enableSignalled) {
                    component->_enableSignalled = false;
                    Guarded("OnDisable", n->Name(), [&] { component->OnDisable(); });
                }
            }
        }
    }
    for (auto& ref : subtree) {
        if (Node* n = ref.Get()) {
            for (auto& component : n->_components) {
                if (component->_awoken) {
                    component->_awoken = false;
                    Guarded("OnDestroy", n->Name(), [&] { component->OnDestroy(); });
                }
                StopRoutines(*component);
            }
        }
    }
    if (!self) return;
    if (Node* parent = node.Parent()) {
        auto& siblings = parent->_children;
        auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &node; });
        if (found != siblings.end()) {
            std::unique_ptr<Node> doomed = std::move(*found);
            siblings.erase(found);
        }
    } else if (Scene* scene = node._scene) {
        auto& roots = scene->_roots;
        auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &node; });
        if (found != roots.end()) {
            std::unique_ptr<Node> doomed = std::move(*found);
            roots.erase(found);
        }
    }
}

void World::DestroyComponentNow(Component& component) {
    Node& node = *component._node;
    StopRoutines(component);
    if (component._enableSignalled) {
        component._enableSignalled = false;
        Guarded("OnDisable", node.Name(), [&] { component.OnDisable(); });
    }
    if (component._awoken) {
        component._awoken = false;
        Guarded("OnDestroy", node.Name(), [&] { component.OnDestroy(); });
    }
    auto& list = node._components;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (found != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*found);
        list.erase(found);
    }
}

void World::DestroyPhase() {
    // Destruction may schedule more (an OnDestroy destroying a sibling): keep going until settled.
    while (!_pendingDestroy.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(_pendingDestroy);
        for (auto& ref : batch) {
            Object* object = ref.Get();
            if (object == nullptr) continue;
            if (auto* node = dynamic_cast<Node*>(object)) {
                DestroyNodeNow(*node);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyComponentNow(*component);
            }
        }
    }
    std::erase_if(_components, [](const Ref<Component>& ref) { return !ref; });
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& action) {
    std::vector<Ref<Component>> snapshot = _components;
    for (auto& ref : snapshot) {
        if (Component* component = ref.Get(); component != nullptr && component->_awoken) action(*component);
    }
}

void World::NotifyPause(bool paused) {
    ForEachLiveComponent([&](Component& c) {
        Guarded("OnApplicationPause", c.GetNode().Name(), [&] { c.OnApplicationPause(paused); });
    });
}

void World::NotifyFocus(bool focused) {
    ForEachLiveComponent([&](Component& c) {
        Guarded("OnApplicationFocus", c.GetNode().Name(), [&] { c.OnApplicationFocus(focused); });
    });
}

void World::NotifyQuit() {
    ForEachLiveComponent(
        [&](Component& c) { Guarded("OnApplicationQuit", c.GetNode().Name(), [&] { c.OnApplicationQuit(); }); });
}

// --- routines -------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle top = routine.Release();
    if (!top) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = Ref<Component>(&owner);
    state->top = top;
    state->leaf = top;
    top.promise().state = state.get();
    _routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void World::SuspendRoutine(Routine::Handle leaf, RoutineWait wait, double seconds, std::function<bool()> until) {
    RoutineState* state = leaf.promise().state;
    if (state == nullptr) {
        Log::Error("A routine waited without being started by a component; it will not resume");
        return;
    }
    state->leaf = leaf;
    state->wait = wait;
    // A wait begun in this frame's end-of-frame step counts from the next frame.
    state->waitFrame = _inEndOfFrame && wait == RoutineWait::EndOfFrame ? _frameCount : _frameCount - 1;
    if (wait == RoutineWait::NextFrame || wait == RoutineWait::Until) state->waitFrame = _frameCount;
    state->resumeAt = _time + seconds;
    state->until = std::move(until);
}

void World::Resume(const std::shared_ptr<RoutineState>& state) {
    state->running = true;
    state->wait = RoutineWait::None;
    state->leaf.resume();
    state->running = false;
    if (state->top.done()) {
        state->finished = true;
        if (auto error = state->top.promise().exception) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::string name = state->owner ? state->owner->GetNode().Name() : std::string("?");
                Log::Error("Routine of \"" + name + "\" failed: " + e.what());
            }
        }
    }
    if (state->finished || state->stopped) KillRoutine(*state);
}

void World::KillRoutine(RoutineState& state) {
    if (state.running) return;  // it is on the stack; it is torn down once it yields
    if (state.top) {
        Routine::Handle top = std::exchange(state.top, {});
        top.destroy();
    }
    state.leaf = {};
    std::erase_if(_routines, [&](const auto& s) { return s.get() == &state; });
}

void World::RoutinePhase(bool endOfFrame) {
    _inEndOfFrame = endOfFrame;
    std::vector<std::shared_ptr<RoutineState>> snapshot = _routines;
    for (auto& state : snapshot) {
        if (state->finished || state->stopped || !state->top) continue;
        if (!state->owner) {
            state->stopped = true;
            KillRoutine(*state);
            continue;
        }
        bool ready = false;
        switch (state->wait) {
            case RoutineWait::NextFrame: ready = !endOfFrame && state->waitFrame < _frameCount; break;
            case RoutineWait::Seconds: ready = !endOfFrame && _time + 1e-9 >= state->resumeAt; break;
            case RoutineWait::Until:
                ready = !endOfFrame && state->waitFrame < _frameCount && (!state->until || state->until());
                break;
            case RoutineWait::EndOfFrame: ready = endOfFrame && state->waitFrame < _frameCount; break;
            case RoutineWait::None: break;
        }
        if (ready && !state->stopped) Resume(state);
    }
    _inEndOfFrame = false;
}

void World::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.State().lock();
    if (!state || state->finished) return;
    state->stopped = true;
    KillRoutine(*state);
}

void World::StopRoutines(const Component& owner) {
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (auto& state : _routines) {
        if (state->owner.Get() == &owner || (!state->owner && !state->running)) mine.push_back(state);
    }
    for (auto& state : mine) {
        state->stopped = true;
        KillRoutine(*state);
    }
}

// --- scenes ---------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

void World::UnregisterScene(const std::string& name) { _builders.erase(name); }

void World::SetSceneResolver(std::function<SceneBuilder(const std::string&)> resolver) {
    _resolver = std::move(resolver);
}

SceneBuilder World::FindSceneBuilder(const std::string& name) const {
    if (!Resources::IsSafeName(name)) return {};
    if (auto found = _builders.find(name); found != _builders.end()) return found->second;
    if (_resolver) return _resolver(name);
    return {};
}

namespace {
bool CheckSceneName(const std::string& name) {
    if (Resources::IsSafeName(name)) return true;
    Log::Error("Refused scene name \"" + name + "\"");
    return false;
}
}  // namespace

bool World::RequestLoad(const std::string& name) {
    if (!CheckSceneName(name)) return false;
    if (!FindSceneBuilder(name)) {
        Log::Error("Scene \"" + name + "\" is not known");
        return false;
    }
    _pendingLoad = name;
    return true;
}

std::shared_ptr<AsyncOperation> World::RequestLoadAsync(const std::string& name) {
    if (!CheckSceneName(name)) return nullptr;
    SceneBuilder builder = FindSceneBuilder(name);
    if (!builder) {
        Log::Error("Scene \"" + name + "\" is not known");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    _asyncLoads.push_back(PendingAsyncLoad{name, std::move(builder), operation, nullptr, 0});
    return operation;
}

int World::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    int id = _nextId++;
    _sceneLoadedListeners[id] = std::move(listener);
    return id;
}

void World::RemoveSceneLoadedListener(int id) { _sceneLoadedListeners.erase(id); }

void World::UnloadScene(Scene& scene) {
    while (!scene._roots.empty()) {
        DestroyNodeNow(*scene._roots.back());
    }
}

void World::GoLive(Scene& scene) {
    Log::Info("Scene \"" + scene.Name() + "\" loaded");
    scene._live = true;
    std::vector<Ref<Node>> roots;
    for (auto& root : scene._roots) roots.emplace_back(root.get());
    for (auto& root : roots) {
        if (Node* node = root.Get()) RefreshTree(*node);
    }
    auto listeners = _sceneLoadedListeners;
    for (auto& [id, listener] : listeners) listener(scene);
}

void World::ReplaceActiveScene(std::unique_ptr<Scene> next) {
    UnloadScene(*_active);
    _active = std::move(next);
    GoLive(*_active);
}

void World::ScenePhase() {
    if (!_pendingLoad.empty()) {
        std::string name = std::exchange(_pendingLoad, {});
        if (SceneBuilder builder = FindSceneBuilder(name)) {
            auto scene = std::make_unique<Scene>(name);
            builder(*scene);
            ReplaceActiveScene(std::move(scene));
        }
    }
    // An asynchronous load prepares its scene over a few frames, then waits for permission.
    for (std::size_t i = 0; i < _asyncLoads.size();) {
        PendingAsyncLoad& load = _asyncLoads[i];
        ++load.frames;
        if (!load.prepared && load.frames >= 2) {
            load.prepared = std::make_unique<Scene>(load.name);
            load.builder(*load.prepared);
        }
        load.operation->progress = std::min(0.9f, 0.3f * static_cast<float>(load.frames));
        if (load.prepared && load.operation->progress >= 0.9f && load.operation->allowSceneActivation) {
            std::shared_ptr<AsyncOperation> operation = load.operation;
            std::unique_ptr<Scene> scene = std::move(load.prepared);
            _asyncLoads.erase(_asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
            ReplaceActiveScene(std::move(scene));
            operation->progress = 1;
            operation->isDone = true;
            continue;
        }
        ++i;
    }
}

}  // namespace engine
