#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "core/DateTime.h"

// Progress counters for analytics. Plain values: the record reaches the store only when the data
// manager saves it (at start-up, on pause and on quit).
struct SaveGameData {
    std::int32_t NumLevelCompleted = 0;
    std::int32_t NumVideoAdView = 0;
    std::int32_t NumInterAdView = 0;
    std::int32_t UserActiveSession = 0;
    std::int32_t UserActiveDay = 0;
    DateTime LastActiveDateTime = DateTime::MinValue();
};

void to_json(nlohmann::ordered_json& json, const SaveGameData& data);
void from_json(const nlohmann::ordered_json& json, SaveGameData& data);
