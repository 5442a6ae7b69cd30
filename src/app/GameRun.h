#pragma once

#include "app/CommandLine.h"

namespace app {

// Another game holds the data directory (the player's data has one owner at a time).
constexpr int EXIT_DATA_IN_USE = 3;

// Starts the engine with the game's scenes and runs the frame loop; returns the exit code: 0, 1
// for a run that failed (a picture not written), 2 for a command line or data folder that cannot
// be used, EXIT_DATA_IN_USE.
int RunGame(const GameOptions& options);

}  // namespace app
