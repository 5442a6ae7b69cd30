/*
 * Draws a stored pattern as separate point pairs, one per segment, with an optional cross at each
 * line's end. OnPopulateMesh rebuilds Points from the pattern before the base class makes the
 * mesh, so the base works on the pattern's current shape and rectangle.
 */
#include "recognition/GesturePatternDraw.h"

#include <algorithm>

#include "engine/RectTransform.h"

void GesturePatternDraw::OnValidate() {
    relativeSize = true;
    LineList = true;
    endingSize = std::max(endingSize, 0.0f);
    SetAllDirty();
}

void GesturePatternDraw::DrawPattern() {
    // Without a pattern, Points keeps whatever it held before.
    if (!pattern) return;
    std::vector<engine::Vector2> points;
    const engine::Rect r = Transform().rect();
    for (const auto& line : pattern->gesture.lines) {
        if (!line || line->points.empty()) continue;
        const std::vector<engine::Vector2>& p = line->points;
        const std::size_t count = p.size();
        // Three points give two segments when open and three when closed, the modulo below joining
        // the last point to the first. A single open point gives none but can still get a cross.
        const std::size_t segments = line->closedLine ? count : count - 1;
        for (std::size_t j = 0; j < segments; ++j) {
            points.push_back(p[j]);
            points.push_back(p[(j + 1) % count]);
        }
        // The cross sits on the line's end with arms of endingSize local units, expressed in the
        // units the points are drawn in (fractions of the rectangle when relativeSize is on).
        const bool measurable = !relativeSize || (r.width > 0.0f && r.height > 0.0f);
        if (endingSize > 0.0f && measurable) {
            const engine::Vector2 end = p.back();
            const engine::Vector2 arm = relativeSize ? engine::Vector2{endingSize / r.width, endingSize / r.height}
                                                     : engine::Vector2{endingSize, endingSize};
            // With end (0.5, 0.5) and arm (0.1, 0.2) the two strokes run from (0.4, 0.3) to (0.6,
            // 0.7) and from (0.4, 0.7) to (0.6, 0.3).
            const engine::Vector2 flipped{arm.x, -arm.y};
            points.insert(points.end(), {end - arm, end + arm, end - flipped, end + flipped});
        }
    }
    Points = std::move(points);
}

void GesturePatternDraw::OnPopulateMesh(engine::VertexHelper& mesh) {
    DrawPattern();
    UILineRenderer::OnPopulateMesh(mesh);
}
