#pragma once

#include <string>

namespace app {

// `--popup NAME`: the game opens that popup over the first level at start. False (with a log
// line naming the popups) for an unknown name.
bool OpenPopupAtStart(const std::string& name);

}  // namespace app
