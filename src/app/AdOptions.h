#pragma once

#include "app/CommandLine.h"
#include "platform/PlatformOptions.h"

namespace app {

// Applies `--ads` and `--offline` to the platform options. Headless runs get ads that close
// themselves unless the file says otherwise. False (logged) when the file cannot be used.
bool ApplyAdOptions(const GameOptions& options, bool headless, platform::PlatformOptions& platformOptions);

}  // namespace app
