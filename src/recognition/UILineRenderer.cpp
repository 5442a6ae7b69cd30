#include "recognition/UILineRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Texture.h"
#include "engine/ui/VertexHelper.h"

using engine::UIVertex;
using engine::Vector2;

namespace {

// Vectors this short have no usable direction; treating them as zero keeps degenerate segments
// (a finger resting in place repeats its position) from producing NaN corners.
constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

Vector2 Unit(Vector2 v) {
    const float length = v.Magnitude();
    return length > MIN_DIRECTION_LENGTH ? v / length : Vector2{};
}

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float UnsignedAngle(Vector2 a, Vector2 b) {
    const float denominator = std::sqrt(Dot(a, a) * Dot(b, b));
    if (!(denominator > 0.0f)) return 0.0f;
    return std::acos(std::clamp(Dot(a, b) / denominator, -1.0f, 1.0f));
}

const std::shared_ptr<engine::Texture>& WhiteTexture() {
    static const std::shared_ptr<engine::Texture> white = [] {
        std::shared_ptr<engine::Texture> texture = engine::Texture::Create(1, 1);
        SDL_Surface* pixels = texture->Pixels();
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
        texture->MarkChanged();
        return texture;
    }();
    return white;
}

}  // namespace

void UILineRenderer::SetTexture(std::shared_ptr<engine::Texture> value) {
    if (value == m_Texture) return;
    m_Texture = std::move(value);
    SetVerticesDirty();
    SetMaterialDirty();
}

std::shared_ptr<engine::Texture> UILineRenderer::mainTexture() const { return m_Texture ? m_Texture : WhiteTexture(); }

void UILineRenderer::SetUvRect(engine::Rect value) {
    if (value == m_UVRect) return;
    m_UVRect = value;
    SetVerticesDirty();
}

int UILineRenderer::AddOnPopulateCallback(std::function<void()> callback) {
    const int id = _nextCallbackId++;
    _onPopulateCallbacks.emplace(id, std::move(callback));
    return id;
}

void UILineRenderer::RemoveOnPopulateCallback(int id) { _onPopulateCallbacks.erase(id); }

engine::Texture* UILineRenderer::TextureForDraw(engine::RenderPass& /*pass*/) { return mainTexture().get(); }

Vector2 UILineRenderer::PointScale() const {
    const engine::Rect r = Transform().rect();
    Vector2 scale = relativeSize ? Vector2{r.width, r.height} : Vector2{1.0f, 1.0f};
    if (UseMargins) scale -= Margin;
    return scale;
}

Vector2 UILineRenderer::PointOffset() const {
    const engine::RectTransform& t = Transform();
    const engine::Rect r = t.rect();
    Vector2 offset{-t.pivot.x * r.width, -t.pivot.y * r.height};
    if (UseMargins) offset += Margin / 2.0f;
    return offset;
}

UILineRenderer::Quad UILineRenderer::SetVbo(const std::array<Vector2, 4>& vertices, const QuadUvs& uvs) const {
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = UIVertex::Make(engine::Vector3{vertices[i].x, vertices[i].y, 0.0f}, color(), uvs[i]);
    }
    return quad;
}

UILineRenderer::Quad UILineRenderer::CreateLineSegment(Vector2 start, Vector2 end, SegmentType type) const {
    const Vector2 offset = Unit(Vector2{start.y - end.y, end.x - start.x}) * (LineThickness / 2.0f);
    const QuadUvs& uvs = type == SegmentType::Start ? startUvs : type == SegmentType::End ? endUvs : middleUvs;
    return SetVbo({start - offset, start + offset, end + offset, end - offset}, uvs);
}

std::vector<UIVertex> UILineRenderer::CreateLineCap(Vector2 start, Vector2 end, SegmentType type) const {
    const Vector2 along = Unit(end - start) * (LineThickness / 2.0f);
    Quad cap;
    if (type == SegmentType::Start) {
        cap = CreateLineSegment(start - along, start, SegmentType::Start);
    } else if (type == SegmentType::End) {
        cap = CreateLineSegment(end, end + along, SegmentType::End);
    } else {
        engine::Log::Error("Bad SegmentType passed in to CreateLineCap. Must be SegmentType.Start or SegmentType.End");
        return {};
    }
    return {cap.begin(), cap.end()};
}

void UILineRenderer::OnPopulateMesh(engine::VertexHelper& mesh) {
    // Copied first: a callback may add or remove callbacks.
    const auto callbacks = _onPopulateCallbacks;
    for (const auto& [id, callback] : callbacks) {
        if (callback) callback();
    }

    const Vector2 scale = PointScale();
    const Vector2 offset = PointOffset();
    mesh.Clear();
    std::vector<Vector2> mapped;
    mapped.reserve(Points.size());
    for (const Vector2& p : Points) mapped.push_back(Vector2{p.x * scale.x + offset.x, p.y * scale.y + offset.y});

    std::vector<Quad> quads;
    const auto addCap = [&](Vector2 start, Vector2 end, SegmentType type) {
        const std::vector<UIVertex> cap = CreateLineCap(start, end, type);
        if (cap.size() == 4) quads.push_back({cap[0], cap[1], cap[2], cap[3]});
    };
    const std::size_t count = mapped.size();
    if (LineList) {
        for (std::size_t i = 1; i < count; i += 2) {
            const Vector2 start = mapped[i - 1];
            const Vector2 end = mapped[i];
            if (LineCaps) addCap(start, end, SegmentType::Start);
            quads.push_back(CreateLineSegment(start, end, SegmentType::Middle));
            if (LineCaps) addCap(start, end, SegmentType::End);
        }
    } else {
        for (std::size_t i = 1; i < count; ++i) {
            const Vector2 start = mapped[i - 1];
            const Vector2 end = mapped[i];
            if (LineCaps && i == 1) addCap(start, end, SegmentType::Start);
            quads.push_back(CreateLineSegment(start, end, SegmentType::Middle));
            if (LineCaps && i == count - 1) addCap(start, end, SegmentType::End);
        }
    }

    for (std::size_t k = 0; k < quads.size(); ++k) {
        if (!LineList && k + 1 < quads.size()) Join(quads[k], quads[k + 1], mesh);
        mesh.AddUIVertexQuad(quads[k]);
    }
}

void UILineRenderer::Join(Quad& a, Quad& b, engine::VertexHelper& mesh) const {
    const Vector2 back = a[1].position.XY() - a[2].position.XY();
    const Vector2 ahead = b[2].position.XY() - b[1].position.XY();
    // The interior angle at the joint: π when b continues a straight on, near 0 for a hairpin.
    const float angle = UnsignedAngle(back, ahead);
    const Vector2 backUnit = Unit(back);
    const Vector2 aheadUnit = Unit(ahead);
    const float cross = backUnit.x * aheadUnit.y - backUnit.y * aheadUnit.x;
    const float sign = cross >= 0.0f ? 1.0f : -1.0f;
    // A hairpin gives an infinite distance, which fails every test below: nothing moves.
    const float miter = LineThickness / (2.0f * std::tan(angle / 2.0f));
    const bool segmentsLongEnough = miter < back.Magnitude() / 2.0f && miter < ahead.Magnitude() / 2.0f;
    const auto innerA = [&] { return a[2].position.XY() - backUnit * (miter * sign); };
    const auto innerB = [&] { return a[3].position.XY() + backUnit * (miter * sign); };
    const auto moveTo = [](UIVertex& vertex, Vector2 p) { vertex.position = engine::Vector3{p.x, p.y, 0.0f}; };

    if (LineJoins == JoinType::Miter && segmentsLongEnough && angle > MIN_MITER_JOIN) {
        const Vector2 cornerA = innerA();
        const Vector2 cornerB = innerB();
        moveTo(a[2], cornerA);
        moveTo(b[1], cornerA);
        moveTo(a[3], cornerB);
        moveTo(b[0], cornerB);
        return;
    }
    if (LineJoins != JoinType::Bevel && LineJoins != JoinType::Miter) return;
    if (segmentsLongEnough && angle > MIN_BEVEL_NICE_JOIN) {
        if (sign < 0.0f) {
            const Vector2 corner = innerA();
            moveTo(a[2], corner);
            moveTo(b[1], corner);
        } else {
            const Vector2 corner = innerB();
            moveTo(a[3], corner);
            moveTo(b[0], corner);
        }
    }
    mesh.AddUIVertexQuad({a[2], a[3], b[0], b[1]});
}
