#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "recognition/GestureData.h"

// Reading drawings from JSON: {"lines": [{"points": [[x, y], ...], "closedLine": false}]}.
// A point is an array whose first two entries are finite numbers (more entries, such as a time
// stamp, are ignored). Reading throws GestureJson::Error with a reason a person can act on.
class GestureJson {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static Vector2 ReadPoint(const nlohmann::json& value, const std::string& where);
    static std::vector<Vector2> ReadPoints(const nlohmann::json& value, const std::string& where);
    // Every line must have at least one point and the drawing at least one line.
    static GestureData ReadData(const nlohmann::json& value, const std::string& where);
};
