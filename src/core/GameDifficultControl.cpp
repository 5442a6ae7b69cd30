/*
 * Reads the drawing thresholds from a JSON object, passing each through ReadOptional. An absent
 * member leaves its target as it was; an unusable one throws. Members are assigned in order, so a
 * throw on a later one leaves the earlier ones already changed.
 */
#include "core/GameDifficultControl.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/JsonNumbers.h"

namespace {

void ReadOptional(const nlohmann::json& json, const char* name, float& target) {
    auto found = json.find(name);
    if (found == json.end()) return;
    // A number beyond float range (1e300) would be undefined behaviour to convert.
    const auto number = engine::JsonNumbers::ToFloat(*found);
    if (!number) {
        throw nlohmann::json::type_error::create(302, std::string("\"") + name + "\" is not a number within range", &json);
    }
    target = *number;
}

}  // namespace

void from_json(const nlohmann::json& json, GameDifficultControl& control) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "game difficulty control is not an object", &json);
    ReadOptional(json, "score_detector", control.score_detector);
    ReadOptional(json, "score_size", control.score_size);
    ReadOptional(json, "score_pos", control.score_pos);
}
