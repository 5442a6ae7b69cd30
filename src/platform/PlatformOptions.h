#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

// What the command line decides about the platform services.
struct PlatformOptions {
    // Remote configuration source: a JSON file path or an http(s) URL; empty = offline device.
    std::string remoteConfigSource;
    // The services' dependency check reports them unavailable.
    bool servicesUnavailable = false;
    // A push message delivered once after start.
    std::optional<std::string> pushMessage;
    // Overrides (and persists) the remote configuration's minimum fetch interval.
    std::optional<std::chrono::seconds> remoteConfigMinimumFetchInterval;
};

}  // namespace platform
