#include "scenes/BootController.h"

#include "engine/SceneManager.h"

void BootController::Start() { StartRoutine(LoadLoadingScene()); }

engine::Routine BootController::LoadLoadingScene() {
    co_await engine::EndOfFrame{};
    auto operation = engine::SceneManager::LoadSceneAsync("Loading");
    if (!operation) co_return;
    while (!operation->isDone) co_await engine::NextFrame{};
}
