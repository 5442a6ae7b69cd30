#pragma once

#include "app/CommandLine.h"

namespace app {

// `sketchfill --level NAME [--solved] [--screenshot PNG] [--debug-ui]`: renders one level scene
// on its own, headless or in a window, after its fade-in; with --solved after its hint path was
// dragged onto it and accepted. Returns the exit code (1 when the level has no puzzle to solve).
int RunLevel(const GameOptions& options);

}  // namespace app
