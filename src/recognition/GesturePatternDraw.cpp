#include "recognition/GesturePatternDraw.h"

#include <algorithm>
#include <vector>

namespace {

engine::Vector2 ToEngine(::Vector2 p) { return engine::Vector2{p.x, p.y}; }

}  // namespace

void GesturePatternDraw::OnValidate() {
    relativeSize = true;
    LineList = true;
    endingSize = std::max(endingSize, 0.0f);
    SetAllDirty();
}

void GesturePatternDraw::DrawPattern() {
    if (!pattern) return;
    // The cross is sized in local units, but every point is scaled by the rectangle when the
    // geometry is built; dividing by that scale here keeps the cross square and centred on the
    // line's end whatever the rectangle measures.
    const engine::Vector2 scale = PointScale();
    const float halfX = scale.x != 0.0f ? endingSize / scale.x : 0.0f;
    const float halfY = scale.y != 0.0f ? endingSize / scale.y : 0.0f;

    std::vector<engine::Vector2> collected;
    for (const auto& line : pattern->gesture.lines) {
        if (!line || line->points.empty()) continue;
        const std::vector<::Vector2>& points = line->points;
        const std::size_t count = points.size();
        const std::size_t segments = line->closedLine ? count : count - 1;
        for (std::size_t j = 0; j < segments; ++j) {
            collected.push_back(ToEngine(points[j]));
            collected.push_back(ToEngine(points[(j + 1) % count]));
        }
        if (endingSize > 0.0f) {
            const engine::Vector2 end = ToEngine(points.back());
            collected.push_back(end - engine::Vector2{halfX, halfY});
            collected.push_back(end + engine::Vector2{halfX, halfY});
            collected.push_back(end - engine::Vector2{halfX, -halfY});
            collected.push_back(end + engine::Vector2{halfX, -halfY});
        }
    }
    Points = std::move(collected);
}

void GesturePatternDraw::OnPopulateMesh(engine::VertexHelper& mesh) {
    DrawPattern();
    UILineRenderer::OnPopulateMesh(mesh);
}
