#include "recognition/PreparedDrawing.h"

#include <stdexcept>

#include "recognition/LiteralRecognizer.h"

PreparedDrawing::PreparedDrawing(const GestureData& normalized) {
    _lines.resize(normalized.lines.size());
    for (std::size_t j = 0; j < normalized.lines.size(); ++j) {
        const std::vector<Vector2>& points = normalized.lines[j]->points;
        if (points.size() != PreparedDrawingLine::COUNT) throw std::invalid_argument("drawing line is not normalised");
        PreparedDrawingLine& line = _lines[j];
        // The reference's own functions, so that every value is the very float it computes.
        const std::vector<float> angles = LiteralRecognizer::CalcAngles(points);
        const std::vector<float> curvature = LiteralRecognizer::CalcCurvature(points);
        for (int i = 0; i < PreparedDrawingLine::COUNT; ++i) {
            const auto index = static_cast<std::size_t>(i);
            line.xs[index] = points[index].x;
            line.ys[index] = points[index].y;
            line.angles[index] = angles[index];
            line.curvature[index] = curvature[index];
        }
    }
}
