#pragma once

#include <string>

namespace engine {
class Scene;
class World;
}

// Level scenes: "Level<N>", "Level<N>_<suffix>" and "LevelComingSoon", each built around its
// template under Prefabs/LevelPuzzle/Levels/ (docs/templates.md). A name whose template is
// missing or refused is logged and shows the coming-soon picture with drawing disabled (the load
// error written over it when the debug UI is on), never a blank screen.
void BuildLevelScene(engine::Scene& scene, const std::string& sceneName);

// Lets `world`'s scene loader build level scenes by name and the template store load file templates.
void RegisterLevelScenes(engine::World& world);

// The recognition explainer and load errors on screen (`--debug-ui`); also on whenever the build
// leaves debugging on (ConfigDebug.DisableAllDebugForBuild false).
void SetLevelDebugUi(bool enabled);
bool IsLevelDebugUiOn();
