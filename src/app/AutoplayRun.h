#pragma once

#include <string>

#include "app/AutoplayOptions.h"

namespace app {

class RunSetup;

// Plays the game by itself in `setup` (initialised, scenes registered and "Boot" requested, no
// UI runtime made yet: the driver's input hook must run before the UI's): prints one line per level, writes the report when asked and the screenshot of the
// last solved level to `screenshot` when given. Returns the process exit code: 0 when every
// level played was won.
int RunAutoplay(RunSetup& setup, const AutoplayOptions& options, const std::string& screenshot);

}  // namespace app
