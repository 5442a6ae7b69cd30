#pragma once

#include <cstdint>

namespace platform {

// Device vibration. Never blocks: the motor runs on its own while the frame goes on.
class IVibration {
public:
    virtual ~IVibration() = default;
    // Vibrates for `milliseconds` (values of 0 or less do nothing).
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

}  // namespace platform
