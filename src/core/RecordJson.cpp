/*
 * Gets stored text into a JSON object and copies single members out of it into fields that already
 * hold their new-record values. Refused text is reported through the return value and a reason
 * string. The readers return nothing: an absent member is passed over silently and an unusable one
 * is logged, with the target untouched in both cases, so a caller can run them in a row without
 * checking results.
 */
#include "core/RecordJson.h"

#include <limits>

#include "engine/JsonLimits.h"
#include "engine/Log.h"

namespace RecordJson {
namespace {

void LogWrongType(const char* name, const nlohmann::ordered_json& value) {
    engine::Log::Error(std::string("Stored member \"") + name + "\" has an unusable value " + value.dump() +
                       "; the new-record value is kept");
}

}  // namespace

std::optional<nlohmann::ordered_json> ParseObject(const std::string& text, std::string& whyNot) {
    if (auto violation = engine::JsonLimits::Violation(text)) {
        whyNot = *violation;
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        whyNot = "malformed JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        whyNot = std::string("a JSON ") + parsed.type_name() + " where an object belongs";
        return std::nullopt;
    }
    return parsed;
}

void Read(const nlohmann::ordered_json& record, const char* name, std::int32_t& target) {
    auto found = record.find(name);
    if (found == record.end()) return;
    if (found->is_number_integer()) {
        auto value = found->get<std::int64_t>();
        // Converting an unsigned value above the signed 64-bit maximum would wrap it:
        // 18446744073709551615 becomes -1 and would pass the range test below. Unsigned numbers
        // are therefore compared before the converted value is used.
        if (found->is_number_unsigned() && found->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
            LogWrongType(name, *found);
            return;
        }
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
            target = static_cast<std::int32_t>(value);
            return;
        }
    }
    // Reached by integers out of range and by non-integers; 3.0 counts as a float and is refused
    // too.
    LogWrongType(name, *found);
}

void Read(const nlohmann::ordered_json& record, const char* name, bool& target) {
    auto found = record.find(name);
    if (found == record.end()) return;
    if (found->is_boolean()) {
        target = found->get<bool>();
        return;
    }
    LogWrongType(name, *found);
}

void Read(const nlohmann::ordered_json& record, const char* name, DateTime& target) {
    auto found = record.find(name);
    if (found == record.end()) return;
    if (found->is_string()) {
        if (auto parsed = DateTime::ParseIso(found->get<std::string>())) {
            target = *parsed;
            return;
        }
    }
    LogWrongType(name, *found);
}

void RequireObject(const nlohmann::ordered_json& record, const char* recordName) {
    if (!record.is_object()) {
        throw nlohmann::ordered_json::type_error::create(302, std::string(recordName) + " is not a JSON object", &record);
    }
}

}  // namespace RecordJson
