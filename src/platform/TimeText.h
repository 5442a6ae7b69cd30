#pragma once

#include <string>

#include "engine/WallClock.h"

namespace platform {

// "2026-12-22T18:45:03.120+01:00": local civil time with milliseconds and the UTC offset.
std::string FormatIsoLocal(const engine::LocalDateTime& moment);

}  // namespace platform
