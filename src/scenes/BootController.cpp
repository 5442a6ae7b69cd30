/*
 * Start launches a routine that waits out the frame, then loads "Loading"; without a world or an
 * operation it just ends.
 */
#include "scenes/BootController.h"

#include "engine/SceneLoader.h"
#include "engine/World.h"

void BootController::Start() { StartRoutine(LoadLoadingScene()); }

engine::Routine BootController::LoadLoadingScene() {
    co_await engine::EndOfFrame{};
    engine::World* world = GetWorld();
    auto operation = world != nullptr ? world->Scenes().LoadAsync("Loading") : nullptr;
    if (!operation) co_return;
    while (!operation->isDone) co_await engine::NextFrame{};
}
