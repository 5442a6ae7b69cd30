#pragma once

#include <functional>

#include "engine/Node.h"
#include "platform/PlatformOptions.h"

// Installs the platform services for `options`, reads the deployment settings from the data
// directory and registers the "Boot", "Loading" and "Game" scenes with the current world. Load
// "Boot" afterwards to start the game.
void RegisterGameScenes(const platform::PlatformOptions& options);

// Registers the three scenes only (the platform services are installed by the caller).
void RegisterGameSceneBuilders();

// Later subsystems add their controllers under the main controller's node here (the ad
// orchestration, for one); every extension runs each time the boot scene is built.
void AddMainControllerExtension(std::function<void(engine::Node& mainControllerNode)> extension);

// The builders, for tests.
void BuildBootScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
