#pragma once

#include <functional>
#include <string_view>

#include "platform/FrameThread.h"

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The outcome's name as logged ("Available", "UnavailableDisabled", ...).
std::string_view DependencyStatusName(DependencyStatus status);

// Checks that the services package (analytics, remote configuration, push messaging) can run.
class IServicesDependencyCheck {
public:
    virtual ~IServicesDependencyCheck() = default;

    // Starts the check; returns at once. `onDone` runs on `frameThread` with the outcome.
    virtual void CheckAndFixDependenciesAsync(FrameThread frameThread, std::function<void(DependencyStatus)> onDone) = 0;
};

}  // namespace platform
