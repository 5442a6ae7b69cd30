#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/AdNetworkSettings.h"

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
    // The device reports no network (and the ad network fails every load).
    bool offline = false;
    // How the simulated ad network serves ads (`--ads FILE`); its defaults when empty.
    std::optional<AdNetworkSettings> adNetwork;
};

}  // namespace platform
