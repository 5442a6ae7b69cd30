/*
 * Draws a ring as a band of triangles. A change of progress only marks the vertices dirty; the
 * mesh callback then lays the full track first and the progress arc over it.
 */
#include "platform/AdCountdownRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/RectTransform.h"

namespace platform {

void AdCountdownRing::SetProgress(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (progress == _progress) return;
    _progress = progress;
    SetVerticesDirty();
}

void AdCountdownRing::OnPopulateMesh(engine::VertexHelper& mesh) {
    AddArc(mesh, 0, 1, trackColor);
    if (_progress > 0) AddArc(mesh, 0, _progress, color());
}

// `from` and `to` are shares of a full turn, clockwise from twelve o'clock.
void AdCountdownRing::AddArc(engine::VertexHelper& mesh, float from, float to, engine::Color arcColor) const {
    const engine::Rect r = Transform().rect();
    const float cx = r.xMin() + r.width / 2;
    const float cy = r.yMin() + r.height / 2;
    const float outer = std::min(r.width, r.height) / 2;
    const float inner = outer * (1 - thickness);
    // A quarter turn gets ceil(0.25 * 72) = 18 steps. The minimum of one keeps the division by
    // `steps` valid for an empty arc.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) * SEGMENTS)));
    const int start = mesh.currentVertCount();
    for (int i = 0; i <= steps; ++i) {
        const float turn = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        // Subtracting from a quarter circle puts turn 0 at the top and makes growth clockwise:
        // turn 0.25 gives angle 0, the right-hand side.
        const float angle = std::numbers::pi_v<float> / 2 - turn * 2 * std::numbers::pi_v<float>;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        mesh.AddVert({cx + c * outer, cy + s * outer, 0}, arcColor, {0, 0});
        mesh.AddVert({cx + c * inner, cy + s * inner, 0}, arcColor, {0, 0});
    }
    for (int i = 0; i < steps; ++i) {
        // Vertices come in outer and inner pairs, so `a + 2` and `a + 3` belong to the next spoke.
        const int a = start + i * 2;
        mesh.AddTriangle(a, a + 1, a + 3);
        mesh.AddTriangle(a, a + 3, a + 2);
    }
}

}  // namespace platform
