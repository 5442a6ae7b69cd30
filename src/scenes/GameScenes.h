#pragma once

#include "engine/Node.h"
#include "platform/PlatformOptions.h"

// Installs the platform services for `options`, reads the deployment settings from the data
// directory and registers the "Boot", "Loading" and "Game" scenes with `world`. Load "Boot"
// afterwards to start the game.
void RegisterGameScenes(engine::World& world, const platform::PlatformOptions& options);

// Registers the three scenes and the level scenes only (the platform services are installed by
// the caller).
void RegisterGameSceneBuilders(engine::World& world);

// The builders, for tests.
void BuildBootScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
