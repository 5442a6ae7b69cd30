#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

// A thick polyline inside its UI rectangle: one textured quad per segment, optional square end
// caps, and join quads between consecutive segments. A line texture shows its left half on the
// start cap, its centre column along every segment and its right half on the end cap.
class UILineRenderer : public engine::MaskableGraphic {
public:
    enum class JoinType { Bevel = 0, Miter = 1 };
    enum class SegmentType { Start = 0, Middle = 1, End = 2 };

    static constexpr float MIN_MITER_JOIN = 0.2617994f;      // 15 degrees
    static constexpr float MIN_BEVEL_NICE_JOIN = 0.5235988f;  // 30 degrees

    static constexpr engine::Vector2 UV_TOP_LEFT{0, 0};
    static constexpr engine::Vector2 UV_BOTTOM_LEFT{0, 1};
    static constexpr engine::Vector2 UV_TOP_CENTER{0.5f, 0};
    static constexpr engine::Vector2 UV_BOTTOM_CENTER{0.5f, 1};
    static constexpr engine::Vector2 UV_TOP_RIGHT{1, 0};
    static constexpr engine::Vector2 UV_BOTTOM_RIGHT{1, 1};

    using Quad = std::array<engine::UIVertex, 4>;

    float LineThickness = 2.0f;
    bool UseMargins = false;
    engine::Vector2 Margin{0, 0};
    // None keeps the last geometry as it is; an empty list draws nothing.
    std::optional<std::vector<engine::Vector2>> Points;
    // Points are fractions of the rectangle (true) or local units from its lower-left corner.
    bool relativeSize = false;
    // Points pair up into separate segments (0-1, 2-3, ...) instead of one connected polyline.
    bool LineList = false;
    bool LineCaps = false;
    JoinType LineJoins = JoinType::Bevel;

    // The line's texture, or a plain white one when none is set.
    engine::Texture* mainTexture() const;
    const std::shared_ptr<engine::Texture>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<engine::Texture> value);
    engine::Rect uvRect() const { return m_UVRect; }
    void SetUVRect(engine::Rect value);

    // Called at the start of every geometry rebuild.
    void AddOnPopulateCallback(std::function<void()> callback);
    void RemoveOnPopulateCallback();

    Quad CreateLineSegment(engine::Vector2 start, engine::Vector2 end, SegmentType type) const;
    std::optional<Quad> CreateLineCap(engine::Vector2 start, engine::Vector2 end, SegmentType type) const;
    Quad SetVbo(const std::array<engine::Vector2, 4>& vertices, const std::array<engine::Vector2, 4>& uvs) const;

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
    engine::Texture* TextureForDraw(engine::RenderPass& pass) override;

private:
    void Join(Quad& a, Quad& b, engine::VertexHelper& mesh) const;

    std::shared_ptr<engine::Texture> m_Texture;
    engine::Rect m_UVRect{0, 0, 1, 1};
    std::function<void()> OnPopulateCallback;
    // What the last rebuild produced, kept for rebuilds while there are no points.
    engine::VertexHelper _lastMesh;
};
