#pragma once

#include <nlohmann/json_fwd.hpp>

// The drawing thresholds as remote configuration carries them ("game_difficulty_control").
struct GameDifficultControl {
    float score_detector = 0;
    float score_size = 0;
    float score_pos = 0;
};

// Members that are absent keep 0, as a fresh record would; members of the wrong type are an error.
void from_json(const nlohmann::json& json, GameDifficultControl& control);
