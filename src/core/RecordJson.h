#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/DateTime.h"

// The reading rules shared by the stored player records: a record is a JSON object; a member
// that is missing keeps the value of a new record, a member the record does not have is ignored,
// and a member of the wrong type is logged and also keeps the new-record value, so one bad value
// never costs the player the rest of the record.
namespace RecordJson {

// The object in `text`, or nothing (with the reason in `whyNot`) for malformed JSON, JSON null
// or any other value that is not an object.
std::optional<nlohmann::ordered_json> ParseObject(const std::string& text, std::string& whyNot);

void Read(const nlohmann::ordered_json& record, const char* name, std::int32_t& target);
void Read(const nlohmann::ordered_json& record, const char* name, bool& target);
void Read(const nlohmann::ordered_json& record, const char* name, DateTime& target);

// The objects of this kind of record throw nlohmann::json::type_error for a non-object.
void RequireObject(const nlohmann::ordered_json& record, const char* recordName);

}  // namespace RecordJson

namespace RecordJson {

// Compact JSON text, members in declaration order: the stored form of every record.
template <class T>
std::string Serialize(const T& record) {
    return nlohmann::ordered_json(record).dump();
}

}  // namespace RecordJson
