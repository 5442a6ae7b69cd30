#include "core/BaseController.h"

#include "core/MainController.h"
#include "engine/Prefabs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

namespace {

engine::Ref<MainController>& CachedMainController() {
    static engine::Ref<MainController> cached;
    return cached;
}

}  // namespace

MainController* BaseController::MainController() {
    auto& cached = CachedMainController();
    if (cached && !cached->IsDestroyPending()) return cached.Get();
    engine::World* world = engine::World::TryCurrent();
    cached = world != nullptr ? world->FindObjectOfType<::MainController>(true) : nullptr;
    return cached.Get();
}

std::shared_ptr<engine::Sprite> BaseController::LoadSprite(const std::string& resources) {
    return engine::Sprite::Load(resources);
}

engine::Node* BaseController::CreateFromTemplate(const std::string& resources) {
    engine::Prefab prefab = engine::Prefabs::Load(resources);
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!prefab || scene == nullptr) return nullptr;
    return &engine::Instantiate(prefab, *scene);
}

void BaseController::RemoveAllChildren(engine::Node& parent) {
    for (const auto& child : parent.Children()) engine::Destroy(child.get());
}
