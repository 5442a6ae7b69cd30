#pragma once

#include "app/CommandLine.h"

namespace app {

// `sketchfill --instant-play [--solved | --autoplay [--fast]] [--screenshot PNG]`: the short
// playable build in one scene. With --solved or --autoplay the game plays itself to the end card (each puzzle solved along its hint
// path) and exits 1 when it did not get there.
int RunInstantPlay(const GameOptions& options);

}  // namespace app
