#include "engine/SceneManager.h"

#include "engine/World.h"

namespace engine {

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    World::Current().RegisterScene(name, std::move(builder));
}

void SceneManager::Unregister(const std::string& name) { World::Current().UnregisterScene(name); }

void SceneManager::SetResolver(std::function<SceneBuilder(const std::string&)> resolver) {
    World::Current().SetSceneResolver(std::move(resolver));
}

bool SceneManager::CanLoad(const std::string& name) {
    return static_cast<bool>(World::Current().FindSceneBuilder(name));
}

bool SceneManager::LoadScene(const std::string& name) { return World::Current().RequestLoad(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return World::Current().RequestLoadAsync(name);
}

Scene* SceneManager::GetActiveScene() { return &World::Current().ActiveScene(); }

int SceneManager::SceneCount() { return World::Current().LoadedSceneCount(); }

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    return World::Current().AddSceneLoadedListener(std::move(listener));
}

void SceneManager::RemoveSceneLoadedListener(int id) { World::Current().RemoveSceneLoadedListener(id); }

}  // namespace engine
