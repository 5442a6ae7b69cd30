/*
 * Turns the text of two kinds of JSON stroke file into window points or a drawing. Both readers
 * put the text through JsonLimits first, then parse without exceptions, and a refusal returns
 * nothing with the reason in `error`.
 */
#include "app/StrokeFile.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/JsonLimits.h"
#include "recognition/GestureJson.h"

namespace app {

std::optional<std::vector<engine::Vector2>> StrokeFile::WindowPoints(std::string_view text, const std::string& name, std::string& error) {
    if (!engine::JsonLimits::Accept(text, name, error)) return std::nullopt;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // Text that is not JSON parses to a discarded value, which is no array, so it gets the same
    // message as an object or an empty list.
    if (!json.is_array() || json.empty()) {
        error = name + ": expected a JSON array of [x, y] points";
        return std::nullopt;
    }
    std::vector<engine::Vector2> stroke;
    for (const auto& point : json) {
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
            error = name + ": every point is [x, y] with two numbers";
            return std::nullopt;
        }
        const double x = point[0].get<double>(), y = point[1].get<double>();
        // Tested as doubles, before the narrowing to float below; a coordinate of exactly 1000000
        // still passes.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6) {
            error = name + ": a point lies outside any window";
            return std::nullopt;
        }
        stroke.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return stroke;
}

std::optional<GestureData> StrokeFile::Drawing(std::string_view text, const std::string& name, bool yDown, std::string& error) {
    if (!engine::JsonLimits::Accept(text, "stroke file " + name, error)) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "stroke file " + name + " is not valid JSON";
        return std::nullopt;
    }
    GestureData drawing;
    // GestureJson reports a wrong shape by throwing; here that becomes a refusal like the others.
    try {
        drawing = GestureJson::ReadData(json, "stroke");
    } catch (const GestureJson::Error& e) {
        error = "stroke file " + name + ": " + e.what();
        return std::nullopt;
    }
    if (yDown) {
        // Lines are held by pointer, so the points change in place.
        for (const auto& line : drawing.lines) {
            for (Vector2& p : line->points) p.y = -p.y;
        }
    }
    return drawing;
}

}  // namespace app
