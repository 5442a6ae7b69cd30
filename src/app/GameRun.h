#pragma once

#include "app/CommandLine.h"

namespace app {

// Starts the engine with the game's scenes and runs the frame loop; returns the exit code.
int RunGame(const GameOptions& options);

}  // namespace app
