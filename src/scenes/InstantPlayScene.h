#pragma once

#include <string>

namespace engine {
class Scene;
class World;
}

inline constexpr const char* INSTANT_PLAY_SCENE = "InstantPlay";
// A short playable build: the first puzzles of the level order.
inline constexpr int INSTANT_PLAY_LEVELS = 5;

// The single scene of the short playable build: the level catalogue holding the first `levels`
// puzzles of the level order, the drawing shell, its own Next and Hint buttons, a level ribbon
// and the end card that invites the player to install the full game.
void BuildInstantPlayScene(engine::Scene& scene, int levels);

// Lets `world`'s scene loader build INSTANT_PLAY_SCENE with `levels` puzzles (and the level scenes).
void RegisterInstantPlayScene(engine::World& world, int levels);
