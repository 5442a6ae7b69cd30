#pragma once

#include <optional>

#include "app/CommandLine.h"

namespace app {

class RunSetup;

// `sketchfill --test-level NAME [--solved] [--screenshot PNG]`: the designer's test scene for
// one level file; it follows edits of the file while it runs. With --solved the hint path is
// dragged first (exit 1 when it was not accepted).
int RunTestLevel(const GameOptions& options, RunSetup& setup);

// Before the engine starts: 2 (with the reason on stderr) when --test-level names no level.
std::optional<int> CheckTestLevel(GameOptions& options);

}  // namespace app
