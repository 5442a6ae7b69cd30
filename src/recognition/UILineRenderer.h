#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

// A thick polyline drawn inside its UI rectangle: one textured quad per segment, optional square
// caps at the ends and join quads between consecutive segments. The drawing surface shows the
// player's stroke with it; a line texture shows its left half on the start cap, its centre column
// along every segment and its right half on the end cap.
class UILineRenderer : public engine::MaskableGraphic {
public:
    enum class JoinType { Bevel = 0, Miter = 1 };
    enum class SegmentType { Start = 0, Middle = 1, End = 2 };

    // Below these interior angles (radians) a mitred corner or a moved inner corner would reach
    // too far along the segments, so the plain bevel is used instead.
    static constexpr float MIN_MITER_JOIN = 0.2617994f;      // 15°
    static constexpr float MIN_BEVEL_NICE_JOIN = 0.5235988f;  // 30°

    static constexpr engine::Vector2 UV_TOP_LEFT{0.0f, 0.0f};
    static constexpr engine::Vector2 UV_BOTTOM_LEFT{0.0f, 1.0f};
    static constexpr engine::Vector2 UV_TOP_CENTER{0.5f, 0.0f};
    static constexpr engine::Vector2 UV_BOTTOM_CENTER{0.5f, 1.0f};
    static constexpr engine::Vector2 UV_TOP_RIGHT{1.0f, 0.0f};
    static constexpr engine::Vector2 UV_BOTTOM_RIGHT{1.0f, 1.0f};

    using Quad = std::array<engine::UIVertex, 4>;
    using QuadUvs = std::array<engine::Vector2, 4>;
    static constexpr QuadUvs startUvs{UV_TOP_LEFT, UV_BOTTOM_LEFT, UV_BOTTOM_CENTER, UV_TOP_CENTER};
    static constexpr QuadUvs middleUvs{UV_TOP_CENTER, UV_BOTTOM_CENTER, UV_BOTTOM_CENTER, UV_TOP_CENTER};
    static constexpr QuadUvs endUvs{UV_TOP_CENTER, UV_BOTTOM_CENTER, UV_BOTTOM_RIGHT, UV_TOP_RIGHT};

    // Width of the line in local units.
    float LineThickness = 2.0f;
    // Shrink the drawing area by `Margin` (the total horizontal and vertical margin).
    bool UseMargins = false;
    engine::Vector2 Margin{0.0f, 0.0f};
    // The polyline's points: fractions of the rectangle when `relativeSize`, else local units.
    std::vector<engine::Vector2> Points;
    bool relativeSize = false;
    // Points pair up into separate segments (0–1, 2–3, …) instead of one connected polyline.
    bool LineList = false;
    // Square caps of half the thickness at the ends.
    bool LineCaps = false;
    JoinType LineJoins = JoinType::Bevel;

    // The line's texture; the plain white texture stands in when none is set.
    const std::shared_ptr<engine::Texture>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<engine::Texture> value);
    std::shared_ptr<engine::Texture> mainTexture() const;
    // Stored for the scene content that sets it; the quads use the fixed texture coordinates.
    engine::Rect uvRect() const { return m_UVRect; }
    void SetUvRect(engine::Rect value);

    // Called at the start of every geometry rebuild, in the order added.
    int AddOnPopulateCallback(std::function<void()> callback);
    void RemoveOnPopulateCallback(int id);

    Quad CreateLineSegment(engine::Vector2 start, engine::Vector2 end, SegmentType type) const;
    // Four vertices for a start or end cap; none (with an error line) for any other type.
    std::vector<engine::UIVertex> CreateLineCap(engine::Vector2 start, engine::Vector2 end, SegmentType type) const;
    Quad SetVbo(const std::array<engine::Vector2, 4>& vertices, const QuadUvs& uvs) const;

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
    engine::Texture* TextureForDraw(engine::RenderPass& pass) override;

    // How a point of `Points` becomes a local position: p × scale + offset.
    engine::Vector2 PointScale() const;
    engine::Vector2 PointOffset() const;

private:
    void Join(Quad& a, Quad& b, engine::VertexHelper& mesh) const;

    std::shared_ptr<engine::Texture> m_Texture;
    engine::Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::map<int, std::function<void()>> _onPopulateCallbacks;
    int _nextCallbackId = 1;
};
