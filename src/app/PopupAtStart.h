#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// `--popup NAME`: the game in `world` opens that popup over the first level at start. False (with
// a log line naming the popups) for an unknown name.
bool OpenPopupAtStart(engine::World& world, const std::string& name);

}  // namespace app
