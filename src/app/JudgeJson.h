#pragma once

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "puzzle/PuzzleJudgement.h"

namespace app {

// The judge's verdict with its three measures, as the level tools print it.
nlohmann::ordered_json JudgementJson(const PuzzleJudgement& judgement);
// A screen point (y up) as window pixels of the tools' 540 × 960 window (y down), and back.
nlohmann::ordered_json WindowPoint(engine::Vector2 screen);
engine::Vector2 FromWindow(engine::Vector2 window);

}  // namespace app
