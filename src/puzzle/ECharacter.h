#pragma once

#include <cstdint>

// Which character a solved puzzle brings to the front of its siblings.
enum class ECharacter : std::int32_t {
    None = 0,
    PerfectGuy = 1,
    SexyWomen = 2,
    // Every skeleton sprite, the last one on top.
    Tuesday = 3,
};
