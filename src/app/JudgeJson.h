#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "puzzle/PuzzleJudgement.h"

namespace app {

// The judge's verdict with its three measures, as the level tools print it.
nlohmann::ordered_json JudgementJson(const PuzzleJudgement& judgement);
// A screen point (y up) as window pixels of the tools' 540 × 960 window (y down), and back.
nlohmann::ordered_json WindowPoint(engine::Vector2 screen);
engine::Vector2 FromWindow(engine::Vector2 window);
// A stroke file: a JSON array of [x, y] window pixels (540 x 960, y down), in screen space;
// nothing (and `error`) when it cannot be read or is not such an array.
std::optional<std::vector<engine::Vector2>> ReadWindowStroke(const std::string& file, std::string& error);

}  // namespace app
