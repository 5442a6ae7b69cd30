#include "recognition/PreparedDrawing.h"

#include <algorithm>
#include <stdexcept>

#include "recognition/GestureMath.h"

#include "recognition/LiteralRecognizer.h"

namespace {

// LiteralRecognizer::CalcCurvature with each window direction worked out once: the direction
// ahead of point i is the direction behind point i + 10, the same vector and so the same float.
std::vector<float> Curvature(const std::vector<Vector2>& points) {
    constexpr int W = GestureMath::DIRECTION_WINDOW;
    const int count = static_cast<int>(points.size());
    std::vector<float> curvature(static_cast<std::size_t>(std::max(count, 2 * W)), 0.0f);
    std::vector<float> ahead(static_cast<std::size_t>(std::max(count - W, 0)));
    for (int i = 0; i + W < count; ++i) {
        const auto at = [&](int index) { return points[static_cast<std::size_t>(index)]; };
        ahead[static_cast<std::size_t>(i)] = GestureMath::SignedDirection(at(i + W) - at(i));
    }
    for (int i = W; i <= count - W - 1; ++i) {
        const float alpha = ahead[static_cast<std::size_t>(i - W)];
        const float beta = ahead[static_cast<std::size_t>(i)];
        curvature[static_cast<std::size_t>(i)] = GestureMath::SignedTurn(alpha, beta);
    }
    return curvature;
}

}  // namespace

PreparedDrawing::PreparedDrawing(const GestureData& normalized) {
    _lines.resize(normalized.lines.size());
    for (std::size_t j = 0; j < normalized.lines.size(); ++j) {
        const std::vector<Vector2>& points = normalized.lines[j]->points;
        if (points.size() != PreparedDrawingLine::COUNT) throw std::invalid_argument("drawing line is not normalised");
        PreparedDrawingLine& line = _lines[j];
        // The reference's own functions, so that every value is the very float it computes.
        const std::vector<float> angles = LiteralRecognizer::CalcAngles(points);
        const std::vector<float> curvature = Curvature(points);
        for (int i = 0; i < PreparedDrawingLine::COUNT; ++i) {
            const auto index = static_cast<std::size_t>(i);
            line.xs[index] = points[index].x;
            line.ys[index] = points[index].y;
            line.angles[index] = angles[index];
            line.curvature[index] = curvature[index];
        }
    }
}
