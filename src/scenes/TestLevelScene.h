#pragma once

#include <string>

namespace engine {
class Scene;
class World;
}

inline constexpr const char* TEST_LEVEL_SCENE = "TestLevel";

// The level designer's test scene for the level file `levelName` (a scene name, "Level12" or
// "Level7_Xmas"): the puzzle with its hint shown, a Next button that sets it up again from the
// file, a reload whenever the file changes on disk, and the load error on screen while the file
// does not load. The catalogue plays its own list, so the level order must be empty (the run
// mode clears it).
void BuildTestLevelScene(engine::Scene& scene, const std::string& levelName);

// Lets `world`'s scene loader build TEST_LEVEL_SCENE for `levelName` (and the level scenes).
void RegisterTestLevelScene(engine::World& world, const std::string& levelName);
