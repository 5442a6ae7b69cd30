/*
 * Reads recorded strokes from JSON and turns a stroke into a drawing that can be recognised. A
 * folder load goes through its files in name order, each file is read and parsed, and the strokes
 * are gathered into one list. Loading is all or nothing: the first failure fills in the error text
 * and discards what was read so far.
 */
#include "recognition/StrokeLog.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/JsonLimits.h"
#include "engine/JsonNumbers.h"
#include "recognition/GestureJson.h"

std::optional<std::vector<StrokeLog::Stroke>> StrokeLog::LoadFile(const std::filesystem::path& file,
                                                                  std::string& error) {
    const auto text = engine::JsonLimits::ReadFile(file, error);
    if (!text) return std::nullopt;
    auto strokes = Parse(*text, file.string(), error);
    if (strokes) {
        for (Stroke& stroke : *strokes) {
            // A log that names no subject takes the file name without its extension, so `a1.json`
            // gives `a1`.
            if (stroke.subject.empty()) stroke.subject = file.stem().string();
        }
    }
    return strokes;
}

std::optional<std::vector<StrokeLog::Stroke>> StrokeLog::Parse(std::string_view text, const std::string& where,
                                                               std::string& error) {
    // The text has to pass the limits check before the parser sees it.
    if (!engine::JsonLimits::Accept(text, where, error)) return std::nullopt;
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("strokes") || !json["strokes"].is_array()) {
        error = where + ": not a stroke log (expected {\"strokes\": [...]})";
        return std::nullopt;
    }
    std::vector<Stroke> strokes;
    std::string subject;
    if (json.contains("subject")) {
        if (json["subject"].is_string()) subject = json["subject"].get<std::string>();
        // A whole-number subject is accepted as text, 7 becoming "7"; other types leave it empty.
        if (auto number = engine::JsonNumbers::ToInteger<int>(json["subject"])) subject = std::to_string(*number);
    }
    try {
        for (const auto& entry : json["strokes"]) {
            Stroke stroke;
            stroke.subject = subject;
            // Types are checked before reading because the JSON library throws its own exception
            // type, which the handler below does not catch.
            if (!entry.is_object() || !entry.contains("gesture") || !entry["gesture"].is_string()) {
                throw GestureJson::Error("a stroke without a \"gesture\" name");
            }
            stroke.gesture = entry["gesture"].get<std::string>();
            if (entry.contains("speed") && entry["speed"].is_string()) stroke.speed = entry["speed"].get<std::string>();
            // A missing `rep`, or one that is not an integer, keeps the stroke's default.
            if (entry.contains("rep")) stroke.rep = engine::JsonNumbers::ToInteger<int>(entry["rep"]).value_or(stroke.rep);
            if (!entry.contains("points")) throw GestureJson::Error("a stroke without \"points\"");
            stroke.points = GestureJson::ReadPoints(entry["points"], stroke.gesture + " points");
            // The log's y axis runs opposite to the one used here, so (3, 5) is stored as (3, -5).
            for (Vector2& p : stroke.points) p.y = -p.y;
            strokes.push_back(std::move(stroke));
        }
    } catch (const GestureJson::Error& e) {
        error = where + ": " + e.what();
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
    // If the folder cannot be opened, the iterator starts at its end and the loop is skipped; the
    // code is examined afterwards. Subfolders are not entered, and the extension must match in
    // case.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (code) {
        error = folder.string() + ": " + code.message();
        return std::nullopt;
    }
    // Directory order is unspecified; sorting keeps the order of strokes repeatable.
    std::sort(files.begin(), files.end());
    std::vector<Stroke> all;
    for (const auto& file : files) {
        auto strokes = LoadFile(file, error);
        if (!strokes) return std::nullopt;
        all.insert(all.end(), std::make_move_iterator(strokes->begin()), std::make_move_iterator(strokes->end()));
    }
    // A folder without matching files gives an empty list, not an error.
    return all;
}

GestureData StrokeLog::ToDrawing(const Stroke& stroke) {
    GestureData data;
    auto line = std::make_shared<GestureLine>();
    // The points are copied, so the stroke can be reused. A stroke without points gives an empty
    // line, which recognition refuses.
    line->points = stroke.points;
    data.lines.push_back(std::move(line));
    return data;
}
