/*
 * Loads the "Game" scene behind a progress bar and a percentage label. The routine polls the load
 * and hands each progress value to the label directly and to the slider as a short animation,
 * which Update carries out frame by frame. The scene is let in once loading has reached its
 * threshold and remote configuration is done.
 */
#include "scenes/LoadingController.h"

#include <algorithm>
#include <cmath>

#include "core/GameInfo.h"
#include "core/Hub.h"
#include "core/RemoteConfigController.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

constexpr float LOADED_PROGRESS = 0.9f;
constexpr float STEP_SECONDS = 0.1f;

}  // namespace

// Rounds to the nearest whole number: 0.456 becomes "46%".
std::string LoadingController::PercentText(float progress) {
    return std::to_string(std::lround(static_cast<double>(progress) * 100.0)) + "%";
}

void LoadingController::Start() {
    BaseController::Start();
    if (sliderBar) sliderBar->GetNode().SetActive(true);
    ShowText("Loading...");
    StartRoutine(LoadGameScene());
    GameInfo::TimeLoadingStart = DateTime::Now();
}

bool LoadingController::IsRemoteConfigDone() const {
    // Without a hub or its remote configuration nothing would ever raise the flag.
    const RemoteConfigController* remote = hub::RemoteConfig();
    return remote == nullptr || remote->IsLoaded();
}

engine::Routine LoadingController::LoadGameScene() {
    engine::World* world = GetWorld();
    std::shared_ptr<engine::AsyncOperation> operation = world != nullptr ? world->Scenes().LoadAsync("Game") : nullptr;
    if (!operation) co_return;
    // Set before the first wait, so the scene cannot come in until the loop below permits it.
    operation->allowSceneActivation = false;
    while (true) {
        if (operation->isDone) co_return;
        // Scaled so that the threshold reads as full: a raw progress of 0.45 shows 50%, and 0.9 or
        // more shows 100%.
        float shown = std::clamp(operation->progress / LOADED_PROGRESS, 0.0f, 1.0f);
        AnimateSlider(shown);
        ShowText(PercentText(shown));
        co_await engine::Seconds{STEP_SECONDS};
        if (operation->progress >= LOADED_PROGRESS && IsRemoteConfigDone()) operation->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}

void LoadingController::AnimateSlider(float target) {
    // Starts from the value on screen, so a new target arriving midway does not make the bar jump.
    _animationFrom = _sliderValue;
    _animationTo = target;
    _animationStart = engine::Time::Now();
    _animating = true;
}

void LoadingController::Update() {
    if (!_animating) return;
    auto t = static_cast<float>((engine::Time::Now() - _animationStart) / STEP_SECONDS);
    // Lands exactly on the target, however long the last frame was.
    if (t >= 1) {
        ShowSlider(_animationTo);
        _animating = false;
    } else {
        ShowSlider(_animationFrom + (_animationTo - _animationFrom) * t);
    }
}

void LoadingController::ShowSlider(float value) {
    _sliderValue = value;
    if (sliderBar) sliderBar->SetValueWithoutNotify(value);
}

void LoadingController::ShowText(std::string text) {
    _loadingText = std::move(text);
    if (loadingText) loadingText->SetText(_loadingText);
}
