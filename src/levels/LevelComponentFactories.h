#pragma once

// Registers the level flow's template components ("PlayAgain") with the template loader.
void RegisterLevelComponentFactories();
