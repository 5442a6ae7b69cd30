#pragma once

#include <array>
#include <vector>

#include "recognition/GestureData.h"
#include "recognition/GestureNormalizer.h"

// What the scoring needs of one normalised drawing line, worked out once per recognition
// instead of once per comparison: coordinates as plain arrays, local directions and turning.
struct PreparedDrawingLine {
    static constexpr int COUNT = GestureNormalizer::DETAIL + 1;
    std::array<float, COUNT> xs{};
    std::array<float, COUNT> ys{};
    std::array<float, COUNT> angles{};
    std::array<float, COUNT> curvature{};
};

class PreparedDrawing {
public:
    // `normalized` must come from GestureNormalizer::NormalizeData.
    explicit PreparedDrawing(const GestureData& normalized);

    const std::vector<PreparedDrawingLine>& Lines() const { return _lines; }

private:
    std::vector<PreparedDrawingLine> _lines;
};
