/*
 * Turns meshes in a node's local space into screen-pixel vertices for the draw list. The matrix,
 * alpha and clip set beforehand apply to each later mesh until they are replaced. Every drawing
 * call ends in the vector form of `DrawMesh`, which transforms, tints and measures the vertices,
 * then drops the mesh if nothing of it could show.
 */
#include "engine/ui/RenderPass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/DrawList.h"
#include "engine/ui/Texture.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

namespace {
// Clamping first keeps tinted values above 1 from wrapping around; 0.5 becomes 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

RenderPass::RenderPass(DrawList& list, int screenWidth, int screenHeight)
    : _list(list), _screenWidth(screenWidth), _screenHeight(screenHeight) {}

Vector2 RenderPass::PixelScale() const {
    // Transforms directions, not points, so the node's position has no effect. Taking the length
    // keeps the scale right when the node is rotated.
    const Vector3 ax = _localToWorld.MultiplyVector({1, 0, 0});
    const Vector3 ay = _localToWorld.MultiplyVector({0, 1, 0});
    return Vector2{std::hypot(ax.x, ax.y), std::hypot(ay.x, ay.y)};
}

void RenderPass::SetClip(std::optional<Rect> worldClip) {
    if (!worldClip) {
        _clip.reset();
        return;
    }
    // World rectangles are y-up with the origin at the bottom; SDL wants whole pixels from the top.
    const float height = static_cast<float>(_screenHeight);
    // Rounds outwards so that partly covered pixels stay inside. On a screen 1080 high, world y
    // from 100.5 to 200.5 becomes rows 879 to 980, the end being exclusive.
    PixelClip clip{static_cast<int>(std::floor(worldClip->xMin())), static_cast<int>(std::floor(height - worldClip->yMax())),
                   static_cast<int>(std::ceil(worldClip->xMax())), static_cast<int>(std::ceil(height - worldClip->yMin())), false};
    clip.empty = clip.x1 <= clip.x0 || clip.y1 <= clip.y0;
    _clip = clip;
}

void RenderPass::DrawMesh(const std::vector<UIVertex>& vertices, const std::vector<int>& indices, Texture* texture,
                          Color tint) {
    if (vertices.empty() || indices.empty()) return;
    const float alpha = _alpha * tint.a;
    if (alpha <= 0 || (_clip && _clip->empty)) return;
    const auto count = vertices.size();
    // The buffers are members so that their capacity is reused from mesh to mesh.
    _xy.resize(count * 2);
    _uv.resize(count * 2);
    _colors.resize(count);
    const float height = static_cast<float>(_screenHeight);
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    Uint8 mostOpaque = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const UIVertex& v = vertices[i];
        const Vector3 w = _localToWorld.MultiplyPoint(v.position);
        const float x = w.x;
        const float y = height - w.y;
        _xy[i * 2] = x;
        _xy[i * 2 + 1] = y;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        _uv[i * 2] = v.uv0.x;
        // Texture coordinates are y up in the mesh, so v is flipped as well as the position.
        _uv[i * 2 + 1] = 1.0f - v.uv0.y;
        SDL_Color c{ToByte(v.color.r * tint.r), ToByte(v.color.g * tint.g), ToByte(v.color.b * tint.b),
                    ToByte(v.color.a * alpha)};
        mostOpaque = std::max(mostOpaque, c.a);
        // Copies the four colour bytes in their memory order, whatever the byte order of the
        // machine.
        std::memcpy(&_colors[i], &c, sizeof(c));
    }
    // Nothing to see: every vertex transparent, or the mesh wholly off screen or outside its clip.
    if (mostOpaque == 0) return;
    // The clip may reach beyond the screen, so the visible area is the overlap of the two.
    float x0 = 0, y0 = 0, x1 = static_cast<float>(_screenWidth), y1 = height;
    if (_clip) {
        x0 = std::max(x0, static_cast<float>(_clip->x0));
        y0 = std::max(y0, static_cast<float>(_clip->y0));
        x1 = std::min(x1, static_cast<float>(_clip->x1));
        y1 = std::min(y1, static_cast<float>(_clip->y1));
    }
    // A mesh that only touches an edge is dropped too, since it covers no pixel.
    if (!(right > x0 && left < x1 && bottom > y0 && top < y1)) return;
    SDL_Rect clip{};
    if (_clip) clip = SDL_Rect{_clip->x0, _clip->y0, _clip->x1 - _clip->x0, _clip->y1 - _clip->y0};
    // The pointers hold only until the next `DrawMesh`, which overwrites these buffers.
    _list.Add(_xy.data(), _colors.data(), _uv.data(), count, indices.data(), indices.size(), texture, _clip ? &clip : nullptr);
}

void RenderPass::DrawMesh(const VertexHelper& mesh, Texture* texture, Color tint) {
    DrawMesh(mesh.Vertices(), mesh.Indices(), texture, tint);
}

void RenderPass::DrawQuad(const Rect& local, Texture* texture, Color color, Rect uv) {
    _quad.Clear();
    _quad.AddRectQuad(local, color, uv);
    // The colour is already in the vertices, so the tint stays white.
    DrawMesh(_quad, texture);
}

}  // namespace engine
