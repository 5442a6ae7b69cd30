/*
 * Turns a list of points into the quads of a thick line. OnPopulateMesh runs the callback, maps
 * the points into the rectangle, builds a quad per segment plus optional caps, and lets Join
 * adjust neighbouring quads before they enter the mesh. CreateLineSegment, the UV tables and Join
 * share one corner order (start - n, start + n, end + n, end - n), so it can only change in all of
 * them together. SetTexture and SetUVRect mark the geometry dirty; assigning a public field such
 * as Points does not.
 */
#include "recognition/UILineRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace {

using engine::Vector2;

constexpr std::array<Vector2, 4> START_UVS{UILineRenderer::UV_TOP_LEFT, UILineRenderer::UV_BOTTOM_LEFT,
                                           UILineRenderer::UV_BOTTOM_CENTER, UILineRenderer::UV_TOP_CENTER};
// u is 0.5 at all four corners, so the texture does not stretch with the length of a segment.
constexpr std::array<Vector2, 4> MIDDLE_UVS{UILineRenderer::UV_TOP_CENTER, UILineRenderer::UV_BOTTOM_CENTER,
                                            UILineRenderer::UV_BOTTOM_CENTER, UILineRenderer::UV_TOP_CENTER};
constexpr std::array<Vector2, 4> END_UVS{UILineRenderer::UV_TOP_CENTER, UILineRenderer::UV_BOTTOM_CENTER,
                                         UILineRenderer::UV_BOTTOM_RIGHT, UILineRenderer::UV_TOP_RIGHT};

// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : Vector2{0, 0};
}

// Radians from 0 to pi. Rounding can push the cosine just past 1, where acos gives NaN, hence the
// clamp; vectors of almost no length yield 0.
float UnsignedAngle(Vector2 a, Vector2 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    if (lengths < 1e-15f) return 0.0f;
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine);
}

Vector2 XY(const engine::UIVertex& v) { return {v.position.x, v.position.y}; }
void MoveTo(engine::UIVertex& v, Vector2 p) { v.position = engine::Vector3{p.x, p.y, 0}; }

const std::shared_ptr<engine::Texture>& DefaultWhiteTexture() {
    // Built on the first call, then shared by the lines that have no texture. If Create returns
    // null, that null is kept and mainTexture passes it on.
    static const std::shared_ptr<engine::Texture> white = [] {
        auto texture = engine::Texture::Create(1, 1);
        if (texture && texture->Pixels()) {
            SDL_FillRect(texture->Pixels(), nullptr, 0xFFFFFFFFu);
            texture->MarkChanged();
        }
        return texture;
    }();
    return white;
}

}  // namespace

engine::Texture* UILineRenderer::mainTexture() const {
    return m_Texture ? m_Texture.get() : DefaultWhiteTexture().get();
}

void UILineRenderer::SetTexture(std::shared_ptr<engine::Texture> value) {
    if (value == m_Texture) return;
    m_Texture = std::move(value);
    SetVerticesDirty();
    SetMaterialDirty();
}

void UILineRenderer::SetUVRect(engine::Rect value) {
    if (value == m_UVRect) return;
    m_UVRect = value;
    SetVerticesDirty();
}

// Holds a single callback: adding a second one replaces the first.
void UILineRenderer::AddOnPopulateCallback(std::function<void()> callback) { OnPopulateCallback = std::move(callback); }
void UILineRenderer::RemoveOnPopulateCallback() { OnPopulateCallback = nullptr; }

// Null when no texture is set, without the white fallback of mainTexture.
engine::Texture* UILineRenderer::TextureForDraw(engine::RenderPass& /*pass*/) { return m_Texture.get(); }

UILineRenderer::Quad UILineRenderer::SetVbo(const std::array<Vector2, 4>& vertices,
                                            const std::array<Vector2, 4>& uvs) const {
    Quad quad;
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] = engine::UIVertex{engine::Vector3{vertices[i].x, vertices[i].y, 0}, color(), uvs[i]};
    }
    return quad;
}

UILineRenderer::Quad UILineRenderer::CreateLineSegment(Vector2 start, Vector2 end, SegmentType type) const {
    // Half the thickness, perpendicular to the line. From (0,0) to (10,0) with thickness 2, n is
    // (0,1) and the corners are (0,-1), (0,1), (10,1), (10,-1). Equal end points give n = 0 and a
    // quad without area.
    const Vector2 n = Normalized(Vector2{start.y - end.y, end.x - start.x}) * (LineThickness / 2.0f);
    const std::array<Vector2, 4> vertices{start - n, start + n, end + n, end - n};
    switch (type) {
        case SegmentType::Start: return SetVbo(vertices, START_UVS);
        case SegmentType::End: return SetVbo(vertices, END_UVS);
        case SegmentType::Middle: break;
    }
    return SetVbo(vertices, MIDDLE_UVS);
}

std::optional<UILineRenderer::Quad> UILineRenderer::CreateLineCap(Vector2 start, Vector2 end,
                                                                  SegmentType type) const {
    // A cap is a segment half a thickness long that extends the line outwards from its end point.
    const Vector2 d = Normalized(end - start);
    if (type == SegmentType::Start) return CreateLineSegment(start - d * (LineThickness / 2.0f), start, SegmentType::Start);
    if (type == SegmentType::End) return CreateLineSegment(end, end + d * (LineThickness / 2.0f), SegmentType::End);
    engine::Log::Error("Bad SegmentType passed in to CreateLineCap. Must be SegmentType.Start or SegmentType.End");
    return std::nullopt;
}

void UILineRenderer::OnPopulateMesh(engine::VertexHelper& mesh) {
    // Runs before Points is read, so the callback can still supply the points for this rebuild.
    if (OnPopulateCallback) OnPopulateCallback();
    if (!Points) {
        // Nothing to draw from: keep what was built last.
        mesh = _lastMesh;
        return;
    }
    const engine::Rect r = Transform().rect();
    const Vector2 pivot = Transform().pivot;
    float sx = relativeSize ? r.width : 1.0f;
    float sy = relativeSize ? r.height : 1.0f;
    // Moves the origin from the lower-left corner to the pivot. With relativeSize, width 200 and
    // pivot 0.5, x = 0.5 maps to 0.5 * 200 - 100 = 0; a Margin.x of 20 narrows the range from
    // -100..100 to -90..90.
    float ox = -pivot.x * r.width;
    float oy = -pivot.y * r.height;
    if (UseMargins) {
        sx -= Margin.x;
        sy -= Margin.y;
        ox += Margin.x / 2.0f;
        oy += Margin.y / 2.0f;
    }
    mesh.Clear();
    const auto map = [&](Vector2 p) { return Vector2{p.x * sx + ox, p.y * sy + oy}; };
    const std::vector<Vector2>& points = *Points;
    const std::size_t count = points.size();

    std::vector<Quad> quads;
    const auto addSegment = [&](std::size_t i, bool startCap, bool endCap) {
        const Vector2 start = map(points[i - 1]);
        const Vector2 end = map(points[i]);
        // The dereference holds because CreateLineCap returns nothing only for Middle.
        if (startCap) quads.push_back(*CreateLineCap(start, end, SegmentType::Start));
        quads.push_back(CreateLineSegment(start, end, SegmentType::Middle));
        if (endCap) quads.push_back(*CreateLineCap(start, end, SegmentType::End));
    };
    if (LineList) {
        // An odd last point has no partner and is left out: five points give 0-1 and 2-3.
        for (std::size_t i = 1; i < count; i += 2) addSegment(i, LineCaps, LineCaps);
    } else {
        for (std::size_t i = 1; i < count; ++i) addSegment(i, LineCaps && i == 1, LineCaps && i == count - 1);
    }
    for (std::size_t k = 0; k < quads.size(); ++k) {
        // Join moves corners of both quads, so a quad is added only after the joints at both its
        // ends are done. Caps are in the list too and get joined to their segments.
        if (!LineList && k + 1 < quads.size()) Join(quads[k], quads[k + 1], mesh);
        mesh.AddUIVertexQuad(quads[k]);
    }
    _lastMesh = mesh;
}

void UILineRenderer::Join(Quad& a, Quad& b, engine::VertexHelper& mesh) const {
    if (LineJoins != JoinType::Bevel && LineJoins != JoinType::Miter) return;
    const Vector2 back = XY(a[1]) - XY(a[2]);
    const Vector2 ahead = XY(b[2]) - XY(b[1]);
    // Interior angle at the joint: pi for a straight continuation, near 0 for a hairpin.
    const float angle = UnsignedAngle(back, ahead);
    const Vector2 backUnit = Normalized(back);
    const Vector2 aheadUnit = Normalized(ahead);
    const float cross = backUnit.x * aheadUnit.y - backUnit.y * aheadUnit.x;
    // Negative for a left turn (y up), where a[2] and b[1] are the inner corners; otherwise a[3]
    // and b[0] are.
    const float sign = cross < 0.0f ? -1.0f : 1.0f;
    // Distance from the joint to where the edges meet. At a right angle with thickness 2 it is 2 /
    // (2 * tan 45°) = 1; it grows without bound as the angle nears 0, which makes longEnough
    // false.
    const float miter = LineThickness / (2.0f * std::tan(angle / 2.0f));
    const Vector2 cornerA = XY(a[2]) - backUnit * (miter * sign);
    const Vector2 cornerB = XY(a[3]) + backUnit * (miter * sign);
    // Keeps each joint to less than half of either edge, so the corners moved at its two ends do
    // not cross.
    const bool longEnough = miter < back.Magnitude() / 2.0f && miter < ahead.Magnitude() / 2.0f;
    // A miter that is too sharp or too long for its segments falls through to the join quad below.
    if (LineJoins == JoinType::Miter && longEnough && angle > MIN_MITER_JOIN) {
        MoveTo(a[2], cornerA);
        MoveTo(b[1], cornerA);
        MoveTo(a[3], cornerB);
        MoveTo(b[0], cornerB);
        return;
    }
    if (longEnough && angle > MIN_BEVEL_NICE_JOIN) {
        // Only the inner corner moves; the join quad then fills the outer gap.
        if (sign < 0.0f) {
            MoveTo(a[2], cornerA);
            MoveTo(b[1], cornerA);
        } else {
            MoveTo(a[3], cornerB);
            MoveTo(b[0], cornerB);
        }
    }
    mesh.AddUIVertexQuad({a[2], a[3], b[0], b[1]});
}
