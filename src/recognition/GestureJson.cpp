/*
 * Turns parsed JSON into gesture lines, checking the kind of each value before using it. ReadData
 * walks the lines and passes each point list to ReadPoints, which calls ReadPoint per entry. The
 * `where` text grows on the way down, so an error names the exact spot. The first fault throws,
 * and no partial drawing is returned.
 */
#include "recognition/GestureJson.h"

#include <memory>

#include "engine/JsonNumbers.h"

Vector2 GestureJson::ReadPoint(const nlohmann::json& value, const std::string& where) {
    // The size is tested before the entries because indexing a const JSON array past its end is
    // undefined.
    if (!value.is_array() || value.size() < 2 || !value[0].is_number() || !value[1].is_number()) {
        throw Error(where + " is not a point [x, y]");
    }
    // A coordinate beyond float range (1e300) would be undefined behaviour to convert.
    const auto x = engine::JsonNumbers::ToFloat(value[0]);
    const auto y = engine::JsonNumbers::ToFloat(value[1]);
    if (!x || !y) throw Error(where + " is not a finite point");
    return Vector2{*x, *y};
}

std::vector<Vector2> GestureJson::ReadPoints(const nlohmann::json& value, const std::string& where) {
    if (!value.is_array()) throw Error(where + " is not a list of points");
    std::vector<Vector2> points;
    points.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // With `where` as "a.points", the third entry is reported as "a.points[2]".
        points.push_back(ReadPoint(value[i], where + "[" + std::to_string(i) + "]"));
    }
    return points;
}

GestureData GestureJson::ReadData(const nlohmann::json& value, const std::string& where) {
    if (!value.is_object() || !value.contains("lines")) throw Error(where + " has no \"lines\"");
    const nlohmann::json& lines = value["lines"];
    if (!lines.is_array()) throw Error(where + ".lines is not a list");
    if (lines.empty()) throw Error(where + " has no lines");
    GestureData data;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const std::string lineWhere = where + ".lines[" + std::to_string(j) + "]";
        const nlohmann::json& line = lines[j];
        if (!line.is_object() || !line.contains("points")) throw Error(lineWhere + " has no \"points\"");
        auto parsed = std::make_shared<GestureLine>();
        parsed->points = ReadPoints(line["points"], lineWhere + ".points");
        // ReadPoints accepts an empty list, so the rule of at least one point per line is enforced
        // here.
        if (parsed->points.empty()) throw Error(lineWhere + " is an empty line");
        // The flag is optional and a line without it stays open; a present value such as 1 or null
        // is refused, not converted.
        if (line.contains("closedLine")) {
            if (!line["closedLine"].is_boolean()) throw Error(lineWhere + ".closedLine is not true or false");
            parsed->closedLine = line["closedLine"].get<bool>();
        }
        data.lines.push_back(std::move(parsed));
    }
    return data;
}
