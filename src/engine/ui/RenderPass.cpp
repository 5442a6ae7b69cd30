#include "engine/ui/RenderPass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/Texture.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

RenderPass::RenderPass(SDL_Renderer* renderer, int screenWidth, int screenHeight)
    : _renderer(renderer), _screenWidth(screenWidth), _screenHeight(screenHeight) {}

Vector2 RenderPass::PixelScale() const {
    const Vector3 ax = _localToWorld.MultiplyVector({1, 0, 0});
    const Vector3 ay = _localToWorld.MultiplyVector({0, 1, 0});
    return Vector2{std::hypot(ax.x, ax.y), std::hypot(ay.x, ay.y)};
}

void RenderPass::SetClip(std::optional<Rect> worldClip) { _clip = worldClip; }

void RenderPass::ResetClip() {
    _clip.reset();
    ApplyClip();
}

void RenderPass::ApplyClip() {
    if (_clipApplied && _appliedClip == _clip) return;
    _clipApplied = true;
    _appliedClip = _clip;
    if (!_clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // World rectangles are y-up with the origin at the bottom; SDL wants whole pixels from the top.
    const float x0 = std::floor(_clip->xMin());
    const float x1 = std::ceil(_clip->xMax());
    const float top = std::floor(static_cast<float>(_screenHeight) - _clip->yMax());
    const float bottom = std::ceil(static_cast<float>(_screenHeight) - _clip->yMin());
    SDL_Rect r{static_cast<int>(x0), static_cast<int>(top), std::max(0, static_cast<int>(x1 - x0)),
               std::max(0, static_cast<int>(bottom - top))};
    if (r.w == 0 || r.h == 0) {
        // SDL reads an empty clip rectangle as "no clip"; clip to a pixel off screen instead.
        r = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(_renderer, &r);
}

void RenderPass::DrawMesh(const std::vector<UIVertex>& vertices, const std::vector<int>& indices, Texture* texture,
                          Color tint) {
    if (vertices.empty() || indices.empty() || _renderer == nullptr) return;
    const float alpha = _alpha * tint.a;
    if (alpha <= 0) return;
    ApplyClip();
    const auto count = vertices.size();
    _xy.resize(count * 2);
    _uv.resize(count * 2);
    _colors.resize(count);
    const float height = static_cast<float>(_screenHeight);
    for (std::size_t i = 0; i < count; ++i) {
        const UIVertex& v = vertices[i];
        const Vector3 w = _localToWorld.MultiplyPoint(v.position);
        _xy[i * 2] = w.x;
        _xy[i * 2 + 1] = height - w.y;
        _uv[i * 2] = v.uv0.x;
        _uv[i * 2 + 1] = 1.0f - v.uv0.y;
        SDL_Color c{ToByte(v.color.r * tint.r), ToByte(v.color.g * tint.g), ToByte(v.color.b * tint.b),
                    ToByte(v.color.a * alpha)};
        std::memcpy(&_colors[i], &c, sizeof(c));
    }
    SDL_Texture* gpu = texture != nullptr ? texture->Upload(_renderer) : nullptr;
    SDL_RenderGeometryRaw(_renderer, gpu, _xy.data(), 2 * sizeof(float), reinterpret_cast<const SDL_Color*>(_colors.data()),
                          sizeof(std::uint32_t), _uv.data(), 2 * sizeof(float), static_cast<int>(count), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
    ++_drawCalls;
}

void RenderPass::DrawMesh(const VertexHelper& mesh, Texture* texture, Color tint) {
    DrawMesh(mesh.Vertices(), mesh.Indices(), texture, tint);
}

void RenderPass::DrawQuad(const Rect& local, Texture* texture, Color color, Rect uv) {
    _quad.Clear();
    _quad.AddRectQuad(local, color, uv);
    DrawMesh(_quad, texture);
}

}  // namespace engine
