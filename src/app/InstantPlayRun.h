#pragma once

#include <optional>

#include "app/CommandLine.h"

namespace app {

class RunSetup;

// `sketchfill --instant-play [--solved | --autoplay [--fast]] [--screenshot PNG]`: the short
// playable build in one scene. With --solved or --autoplay the game plays itself to the end card (each puzzle solved along its hint
// path) and exits 1 when it did not get there.
int RunInstantPlay(const GameOptions& options, RunSetup& setup);

// Before the engine starts: without a display and without limits the build plays itself, as the
// game does; playing itself means solving each puzzle, on the fast clock without a window.
// Never refuses the options.
std::optional<int> PrepareInstantPlay(GameOptions& options);

}  // namespace app
