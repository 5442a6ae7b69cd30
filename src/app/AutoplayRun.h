#pragma once

#include <string>

#include "app/AutoplayOptions.h"

namespace engine {
class Application;
}

namespace app {

// Plays the game by itself in `application` (already initialised, scenes registered and "Boot"
// requested): prints one line per level, writes the report when asked and the screenshot of the
// last solved level to `screenshot` when given. Returns the process exit code: 0 when every
// level played was won.
int RunAutoplay(engine::Application& application, const AutoplayOptions& options, const std::string& screenshot);

}  // namespace app
