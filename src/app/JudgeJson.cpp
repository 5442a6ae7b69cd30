/*
 * Converts between the judge's data and the tools' JSON. Strokes are flipped from window to screen
 * space as they are read, so callers work with y up, and WindowPoint flips points back for output.
 */
#include "app/JudgeJson.h"

#include <cmath>

#include "app/JudgeSession.h"
#include "app/StrokeFile.h"
#include "engine/JsonLimits.h"

namespace app {
namespace {

// Rounds to four decimals, so 0.73456 becomes about 0.7346. JSON has no infinity or NaN, so those
// become null.
nlohmann::ordered_json Number(float value) {
    return std::isfinite(value) ? nlohmann::ordered_json(std::round(value * 10000.0f) / 10000.0f) : nlohmann::ordered_json(nullptr);
}

}  // namespace

nlohmann::ordered_json JudgementJson(const PuzzleJudgement& j) {
    return {
        {"accepted", j.accepted},
        {"pattern", j.pattern.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(j.pattern)},
        {"rival", j.rival},
        {"score", {{"value", Number(j.score)}, {"threshold", Number(j.scoreThreshold)}, {"passed", j.recognised}}},
        {"position", {{"value", Number(j.pos)}, {"threshold", Number(j.posThreshold)}, {"passed", j.PosPassed()}}},
        {"size",
         {{"value", Number(j.size)},
          {"threshold", Number(j.sizeThreshold)},
          {"measure", PuzzleJudgement::MeasureName(j.sizeMeasure)},
          {"passed", j.SizePassed()}}},
    };
}

// With a height of 960, screen y 900 becomes window y 60. Rounding to a tenth means a round trip
// through FromWindow can differ slightly from the original point.
nlohmann::ordered_json WindowPoint(engine::Vector2 screen) {
    return nlohmann::ordered_json::array({std::round(screen.x * 10.0f) / 10.0f,
                                          std::round((static_cast<float>(JudgeSession::HEIGHT) - screen.y) * 10.0f) / 10.0f});
}

engine::Vector2 FromWindow(engine::Vector2 window) { return {window.x, static_cast<float>(JudgeSession::HEIGHT) - window.y}; }

// Either step, reading or parsing, can fail and return nothing; the flip is applied only to a
// stroke that parsed.
std::optional<std::vector<engine::Vector2>> ReadWindowStroke(const std::string& file, std::string& error) {
    auto text = engine::JsonLimits::ReadFile(file, error);
    if (!text) return std::nullopt;
    auto stroke = StrokeFile::WindowPoints(*text, file, error);
    if (stroke) {
        for (engine::Vector2& point : *stroke) point = FromWindow(point);
    }
    return stroke;
}

}  // namespace app
