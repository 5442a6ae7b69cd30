#include "core/BaseController.h"

#include "core/MainController.h"
#include "engine/Prefabs.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

namespace {

engine::Ref<MainController>& CachedMainController() {
    static engine::Ref<MainController> cached;
    return cached;
}

}  // namespace

// The hub is reached from code with no object of its own, so this is the one lookup of the
// current world outside the entry point. The cache answers only for the world it was found in:
// with several worlds alive (tests, tools) an older world's hub is never handed to a newer one.
MainController* BaseController::MainController() {
    auto& cached = CachedMainController();
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) return nullptr;
    if (cached && !cached->IsDestroyPending() && cached->GetWorld() == world) return cached.Get();
    cached = world->FindObjectOfType<::MainController>(true);
    return cached.Get();
}

std::shared_ptr<engine::MainThreadDispatcher> BaseController::Dispatcher() const {
    engine::World* world = GetWorld();
    return world != nullptr ? world->Dispatcher() : nullptr;
}

std::shared_ptr<engine::Sprite> BaseController::LoadSprite(const std::string& resources) {
    return engine::Sprite::Load(resources);
}

engine::Node* BaseController::CreateFromTemplate(const std::string& resources) const {
    engine::Prefab prefab = engine::Prefabs::Load(resources);
    engine::World* world = GetWorld();
    if (!prefab || world == nullptr) return nullptr;
    return &engine::Instantiate(prefab, world->ActiveScene());
}

void BaseController::RemoveAllChildren(engine::Node& parent) {
    for (const auto& child : parent.Children()) engine::Destroy(child.get());
}
