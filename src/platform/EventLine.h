#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/EventParam.h"

namespace platform {

// The parameters as a JSON object in the caller's order; a later duplicate name replaces the
// earlier value in place.
nlohmann::ordered_json EventParamsToJson(const EventParams& params);

// One outlet line: {"time": <local ISO time>, "event": <name>, <extra members>..., "params": {...}},
// with "params" left out when `params` is empty.
std::string FormatEventLine(const std::string& eventName, const nlohmann::ordered_json& extraMembers,
                            const std::optional<EventParams>& params);

}  // namespace platform
