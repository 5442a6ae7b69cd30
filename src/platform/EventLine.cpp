/*
 * Builds the JSON text of one event, with no line break at the end.
 */
#include "platform/EventLine.h"

#include "engine/WallClock.h"
#include "platform/TimeText.h"

namespace platform {

nlohmann::ordered_json EventParamsToJson(const EventParams& params) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const EventParam& param : params) {
        // Each value keeps its type: the integer 3 is written as 3, the double 3 as 3.0.
        std::visit([&](const auto& value) { object[param.name] = value; }, param.value);
    }
    return object;
}

std::string FormatEventLine(const std::string& eventName, const nlohmann::ordered_json& extraMembers,
                            const std::optional<EventParams>& params) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = FormatIsoLocal(engine::WallClock::Now());
    line["event"] = eventName;
    // An extra member called "time" or "event" would replace the value set above.
    for (const auto& [name, value] : extraMembers.items()) line[name] = value;
    // Present but empty parameters still write "params": {}; only nullopt leaves the member out.
    if (params) line["params"] = EventParamsToJson(*params);
    // Invalid UTF-8 in a name or value is replaced rather than failing the whole event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
