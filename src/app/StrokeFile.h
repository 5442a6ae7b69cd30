#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "recognition/GestureData.h"

namespace app {

// The stroke files the level tools read, from their text (read with JsonLimits::ReadFile). A
// refused text gives nothing and `error` says why, naming the file as `name`.
class StrokeFile {
public:
    // judge: a JSON array of [x, y] window pixels, every coordinate finite and within ±10⁶.
    static std::optional<std::vector<engine::Vector2>> WindowPoints(std::string_view text, const std::string& name, std::string& error);
    // recognize: {"lines": [{"points": [[x, y], ...], "closedLine": false}]}; `yDown` turns y over.
    static std::optional<GestureData> Drawing(std::string_view text, const std::string& name, bool yDown, std::string& error);
};

}  // namespace app
