#include "core/GameDifficultControl.h"

namespace {

void ReadOptional(const nlohmann::json& json, const char* name, float& target) {
    auto found = json.find(name);
    if (found != json.end()) target = found->get<float>();
}

}  // namespace

void from_json(const nlohmann::json& json, GameDifficultControl& control) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "game difficulty control is not an object", &json);
    ReadOptional(json, "score_detector", control.score_detector);
    ReadOptional(json, "score_size", control.score_size);
    ReadOptional(json, "score_pos", control.score_pos);
}
