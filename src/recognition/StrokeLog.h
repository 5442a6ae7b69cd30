#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recognition/GestureData.h"

// Recorded strokes of people drawing named gestures, one JSON file per subject:
// {"subject": 2, "strokes": [{"gesture": "circle", "speed": "fast", "rep": 1,
//   "points": [[x, y, t], ...]}]} with y growing downwards.
class StrokeLog {
public:
    struct Stroke {
        // Who drew it: the file's "subject", else the file name without extension ("s02").
        std::string subject;
        std::string gesture;
        std::string speed;
        int rep = 0;
        std::vector<Vector2> points;  // y already flipped upwards
    };

    // The strokes of one file's text; nothing (and `error` = "<where>: <why>") when it is malformed.
    static std::optional<std::vector<Stroke>> Parse(std::string_view text, const std::string& where, std::string& error);
    // The strokes of one file; nothing (and `error` set) when it is unreadable or malformed.
    static std::optional<std::vector<Stroke>> LoadFile(const std::filesystem::path& file, std::string& error);
    // Every *.json file of a folder in name order; nothing when the folder or a file is unusable.
    static std::optional<std::vector<Stroke>> LoadFolder(const std::filesystem::path& folder, std::string& error);
    // A one-line open drawing of the stroke.
    static GestureData ToDrawing(const Stroke& stroke);
};
