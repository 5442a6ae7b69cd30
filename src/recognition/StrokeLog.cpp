#include "recognition/StrokeLog.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/JsonLimits.h"
#include "recognition/GestureJson.h"

std::optional<std::vector<StrokeLog::Stroke>> StrokeLog::LoadFile(const std::filesystem::path& file,
                                                                  std::string& error) {
    const auto text = engine::JsonLimits::ReadFile(file, error);
    if (!text || !engine::JsonLimits::Accept(*text, file.string(), error)) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("strokes") || !json["strokes"].is_array()) {
        error = file.string() + ": not a stroke log (expected {\"strokes\": [...]})";
        return std::nullopt;
    }
    std::vector<Stroke> strokes;
    try {
        for (const auto& entry : json["strokes"]) {
            Stroke stroke;
            if (!entry.is_object() || !entry.contains("gesture") || !entry["gesture"].is_string()) {
                throw GestureJson::Error("a stroke without a \"gesture\" name");
            }
            stroke.gesture = entry["gesture"].get<std::string>();
            if (entry.contains("speed") && entry["speed"].is_string()) stroke.speed = entry["speed"].get<std::string>();
            if (entry.contains("rep") && entry["rep"].is_number_integer()) stroke.rep = entry["rep"].get<int>();
            if (!entry.contains("points")) throw GestureJson::Error("a stroke without \"points\"");
            stroke.points = GestureJson::ReadPoints(entry["points"], stroke.gesture + " points");
            for (Vector2& p : stroke.points) p.y = -p.y;
            strokes.push_back(std::move(stroke));
        }
    } catch (const GestureJson::Error& e) {
        error = file.string() + ": " + e.what();
        return std::nullopt;
    }
    return strokes;
}

std::optional<std::vector<StrokeLog::Stroke>> StrokeLog::LoadFolder(const std::filesystem::path& folder,
                                                                    std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        error = folder.string() + ": not a readable folder";
        return std::nullopt;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (code) {
        error = folder.string() + ": " + code.message();
        return std::nullopt;
    }
    std::sort(files.begin(), files.end());
    std::vector<Stroke> all;
    for (const auto& file : files) {
        auto strokes = LoadFile(file, error);
        if (!strokes) return std::nullopt;
        all.insert(all.end(), std::make_move_iterator(strokes->begin()), std::make_move_iterator(strokes->end()));
    }
    return all;
}

GestureData StrokeLog::ToDrawing(const Stroke& stroke) {
    GestureData data;
    auto line = std::make_shared<GestureLine>();
    line->points = stroke.points;
    data.lines.push_back(std::move(line));
    return data;
}
