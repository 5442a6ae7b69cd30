#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One named event parameter as the analytics outlets take it: text, 64-bit integer or double.
using EventParamValue = std::variant<std::string, std::int64_t, double>;

struct EventParam {
    std::string name;
    EventParamValue value;
};

// Parameters in the order the caller gave them; the order is kept in the written lines.
using EventParams = std::vector<EventParam>;

}  // namespace platform
