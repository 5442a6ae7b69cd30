#pragma once

#include "app/CommandLine.h"

namespace app {

class RunSetup;

// How many levels the game plays by itself when nobody can watch it.
inline constexpr int DEMO_LEVELS = 3;

// The modes that run with the platform services installed; each uninstalls them (joining their
// threads, flushing their outlets) before the world goes.

// The game from its boot scene, until the player (or a frame or time limit) ends it.
int RunGameScenes(const GameOptions& options, RunSetup& setup);
// `--autoplay`: the game plays its levels by itself.
int RunAutoplayMode(const GameOptions& options, RunSetup& setup);
// No display and no limit: the game plays DEMO_LEVELS levels by itself and leaves a picture of the
// last one solved (demo.png in the data folder unless --screenshot names another).
int RunDemo(const GameOptions& options, RunSetup& setup);
// `--ad-preview KIND`: one simulated ad over the title card.
int RunAdPreview(const GameOptions& options, RunSetup& setup);

}  // namespace app
