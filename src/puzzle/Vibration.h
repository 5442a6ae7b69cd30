#pragma once

#include <cstdint>

// The game's way to the device motor: nothing happens while the player has switched vibration
// off in the settings, or when no platform services are installed (tools).
class Vibration {
public:
    static void Vibrate(std::int64_t milliseconds);
};
