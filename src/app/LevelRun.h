#pragma once

#include "app/CommandLine.h"

namespace app {

class RunSetup;

// `sketchfill --level NAME [--solved | --stroke FILE] [--screenshot PNG] [--debug-ui]`: renders one
// level scene on its own, headless or in a window, after its fade-in; with --solved after its hint
// path was dragged onto it and accepted; with --stroke after that stroke (window pixels of 540 x
// 960, y down, as `judge` takes) was dragged on through the pointer events, shortly after the
// finger lifted: the rejection cue, or the win. Returns the exit code (1 when the level has no
// puzzle to solve, 2 for a stroke file that cannot be used).
int RunLevel(const GameOptions& options, RunSetup& setup);

}  // namespace app
