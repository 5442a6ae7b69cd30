#pragma once

#include <string>

#include "platform/PlatformOptions.h"

namespace engine {
class World;
}

namespace app {

// `--ad-preview KIND`: the game's title card with one ad of the simulated network over it, for
// a person (or a screenshot) to look at: "interstitial", "rewarded", "rewarded-interstitial" or
// "banner". Every request fills, after the usual latency. Installs the platform services and
// loads the preview scene in `world`; false (logged) for an unknown kind.
bool StartAdPreview(engine::World& world, const std::string& kind, platform::PlatformOptions options);

}  // namespace app
