/*
 * Static entry points that forward to the scene loader of the current world, looked up on each
 * call, so nothing is stored here. Builders, the resolver and listeners belong to that world's
 * loader; a new world starts without them, so they have to be registered once it runs.
 */
#include "engine/SceneManager.h"

#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace engine {
namespace {

// Passes no object, so World::For picks the current world; action names the caller in the error
// logged when there is none.
SceneLoader* Loader(const char* action) {
    World* world = World::For(nullptr, action);
    return world != nullptr ? &world->Scenes() : nullptr;
}

}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    if (SceneLoader* loader = Loader("SceneManager::Register")) loader->Register(name, std::move(builder));
}

void SceneManager::Unregister(const std::string& name) {
    if (SceneLoader* loader = Loader("SceneManager::Unregister")) loader->Unregister(name);
}

void SceneManager::SetResolver(std::function<SceneBuilder(const std::string&)> resolver) {
    if (SceneLoader* loader = Loader("SceneManager::SetResolver")) loader->SetResolver(std::move(resolver));
}

// Uses the loader's Find, which does not log, so asking about an unknown name leaves no error line
// while a world runs.
bool SceneManager::CanLoad(const std::string& name) {
    SceneLoader* loader = Loader("SceneManager::CanLoad");
    return loader != nullptr && static_cast<bool>(loader->Find(name));
}

bool SceneManager::LoadScene(const std::string& name) {
    SceneLoader* loader = Loader("SceneManager::LoadScene");
    return loader != nullptr && loader->Load(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    SceneLoader* loader = Loader("SceneManager::LoadSceneAsync");
    return loader != nullptr ? loader->LoadAsync(name) : nullptr;
}

// The pointer holds only until the next scene replacement, which destroys the scene.
Scene* SceneManager::GetActiveScene() {
    World* world = World::For(nullptr, "SceneManager::GetActiveScene");
    return world != nullptr ? &world->ActiveScene() : nullptr;
}

int SceneManager::SceneCount() {
    World* world = World::For(nullptr, "SceneManager::SceneCount");
    return world != nullptr ? world->LoadedSceneCount() : 0;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    SceneLoader* loader = Loader("SceneManager::AddSceneLoadedListener");
    // Loader ids start at 1, so 0 means that no listener was added.
    return loader != nullptr ? loader->AddLoadedListener(std::move(listener)) : 0;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    if (SceneLoader* loader = Loader("SceneManager::RemoveSceneLoadedListener")) loader->RemoveLoadedListener(id);
}

}  // namespace engine
