#pragma once

#include "app/CommandLine.h"

namespace app {

// `sketchfill --test-level NAME [--solved] [--screenshot PNG]`: the designer's test scene for
// one level file; it follows edits of the file while it runs. With --solved the hint path is
// dragged first (exit 1 when it was not accepted).
int RunTestLevel(const GameOptions& options);

}  // namespace app
