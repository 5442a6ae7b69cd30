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
    : _renderer(renderer), _screenWidth(screenWidth), _screenHeight(screenHeight) {
    SDL_RendererInfo info{};
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

bool RenderPass::DrawAsRectangles(SDL_Texture* gpu, std::size_t count, const std::vector<int>& indices) {
    // SDL's software renderer fills and blits rectangles many times faster than it rasterises
    // triangles; most UI meshes are axis-aligned quads (images, sliced panels, labels).
    if (!_software || count % 4 != 0 || indices.size() != count / 4 * 6) return false;
    const auto* colors = _colors.data();
    for (std::size_t q = 0; q < count / 4; ++q) {
        const int b = static_cast<int>(q * 4);
        const int* i = indices.data() + q * 6;
        if (i[0] != b || i[1] != b + 1 || i[2] != b + 2 || i[3] != b + 2 || i[4] != b + 3 || i[5] != b) return false;
        const float* p = _xy.data() + q * 8;
        const float* t = _uv.data() + q * 8;
        // Corners in AddRectQuad order: lower-left, upper-left, upper-right, lower-right.
        if (p[0] != p[2] || p[4] != p[6] || p[3] != p[5] || p[1] != p[7]) return false;
        if (t[0] != t[2] || t[4] != t[6] || t[3] != t[5] || t[1] != t[7]) return false;
        const auto* c = colors + q * 4;
        if (c[0] != c[1] || c[0] != c[2] || c[0] != c[3]) return false;
    }
    int texW = 0;
    int texH = 0;
    if (gpu != nullptr) SDL_QueryTexture(gpu, nullptr, nullptr, &texW, &texH);
    for (std::size_t q = 0; q < count / 4; ++q) {
        const float* p = _xy.data() + q * 8;
        const float* t = _uv.data() + q * 8;
        SDL_Color c;
        std::memcpy(&c, &_colors[q * 4], sizeof(c));
        const float x0 = p[0], x1 = p[4], y0 = p[1], y1 = p[3];
        const SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        if (dst.w <= 0 || dst.h <= 0) continue;
        if (gpu == nullptr) {
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(_renderer, &dst);
            continue;
        }
        const float u0 = t[0], u1 = t[4], v0 = t[1], v1 = t[3];
        const int sx = static_cast<int>(std::lround(std::min(u0, u1) * static_cast<float>(texW)));
        const int sy = static_cast<int>(std::lround(std::min(v0, v1) * static_cast<float>(texH)));
        const SDL_Rect src{sx, sy,
                           static_cast<int>(std::lround(std::max(u0, u1) * static_cast<float>(texW))) - sx,
                           static_cast<int>(std::lround(std::max(v0, v1) * static_cast<float>(texH))) - sy};
        if (src.w <= 0 || src.h <= 0) continue;
        int flip = SDL_FLIP_NONE;
        if ((x1 < x0) != (u1 < u0)) flip |= SDL_FLIP_HORIZONTAL;
        if ((y1 < y0) != (v1 < v0)) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(gpu, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(gpu, c.a);
        SDL_RenderCopyExF(_renderer, gpu, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    if (gpu != nullptr) {
        SDL_SetTextureColorMod(gpu, 255, 255, 255);
        SDL_SetTextureAlphaMod(gpu, 255);
    }
    return true;
}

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
    if (texture != nullptr && gpu == nullptr) return;
    ++_drawCalls;
    if (DrawAsRectangles(gpu, count, indices)) return;
    SDL_RenderGeometryRaw(_renderer, gpu, _xy.data(), 2 * sizeof(float), reinterpret_cast<const SDL_Color*>(_colors.data()),
                          sizeof(std::uint32_t), _uv.data(), 2 * sizeof(float), static_cast<int>(count), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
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
