/*
 * Records triangle meshes, compares recordings and replays them on an SDL renderer. Add appends a
 * mesh's vertices and indices to arrays shared by the whole list and stores a command with the
 * offsets, through which the later steps find the mesh again. Comparisons use the recorded data
 * with the texture's id and version, so two frames can be checked for what differs. Draw replays a
 * range of commands in order, using fills and blits for rectangles on a software renderer and
 * triangles otherwise. Commands hold plain texture pointers, so the textures must still be alive
 * when a list is drawn.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/SolidFill.h"
#include "engine/ui/Texture.h"

namespace engine {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

template <class T>
bool SameRange(const std::vector<T>& a, const std::vector<T>& b, std::size_t firstA, std::size_t firstB, std::size_t count) {
    // Comparing bytes treats 0.0 and -0.0 as different, which can only cause an extra redraw,
    // never hide a change. The zero test keeps memcmp away from the null pointer an empty vector
    // may return.
    return count == 0 || std::memcmp(a.data() + firstA, b.data() + firstB, count * sizeof(T)) == 0;
}

// A failed query counts as not software, which leads Draw to the triangle path.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// The arrays are emptied together because the commands' offsets point into them. Vectors keep
// their capacity, so recording a frame of similar size again needs no new memory.
void DrawList::Clear() {
    _commands.clear();
    _xy.clear();
    _uv.clear();
    _colors.clear();
    _indices.clear();
}

// `xy` and `uv` hold two floats per vertex, so they supply 2 × `count` values, while `colors`
// supplies `count`. Indices count from the mesh's own first vertex, not from the start of the
// shared arrays. The inputs must not point into this list's arrays, which may move as they grow.
void DrawList::Add(const float* xy, const std::uint32_t* colors, const float* uv, std::size_t count, const int* indices,
                   std::size_t indexCount, Texture* texture, const SDL_Rect* clip) {
    Command command{};
    command.texture = texture;
    command.textureId = texture != nullptr ? texture->Id() : 0;
    command.textureVersion = texture != nullptr ? texture->Version() : 0;
    command.clipped = clip != nullptr;
    if (clip != nullptr) command.clip = *clip;
    // Offsets must be taken before the inserts below, while the array sizes still mark where this
    // mesh will begin.
    command.firstVertex = static_cast<std::uint32_t>(_colors.size());
    command.vertexCount = static_cast<std::uint32_t>(count);
    command.firstIndex = static_cast<std::uint32_t>(_indices.size());
    command.indexCount = static_cast<std::uint32_t>(indexCount);
    _xy.insert(_xy.end(), xy, xy + count * 2);
    _uv.insert(_uv.end(), uv, uv + count * 2);
    _colors.insert(_colors.end(), colors, colors + count);
    _indices.insert(_indices.end(), indices, indices + indexCount);
    _commands.push_back(command);
}

// Offsets are left out because equal meshes may lie at different places in two lists. The clip
// rectangle matters only when clipping is on, and vertex and index contents are left to the
// callers.
bool DrawList::Command::SameAs(const Command& other) const {
    return textureId == other.textureId && textureVersion == other.textureVersion && clipped == other.clipped &&
           (!clipped || SameRect(clip, other.clip)) && vertexCount == other.vertexCount && indexCount == other.indexCount;
}

bool DrawList::operator==(const DrawList& other) const {
    // Equal sizes must be settled first, or the byte comparisons below could read past the end of
    // the shorter list.
    if (_commands.size() != other._commands.size() || _colors.size() != other._colors.size() ||
        _indices.size() != other._indices.size()) {
        return false;
    }
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        if (!_commands[i].SameAs(other._commands[i])) return false;
    }
    // Same commands in the same order: the arrays line up one to one.
    return SameRange(_xy, other._xy, 0, 0, _xy.size()) && SameRange(_uv, other._uv, 0, 0, _uv.size()) &&
           SameRange(_colors, other._colors, 0, 0, _colors.size()) &&
           SameRange(_indices, other._indices, 0, 0, _indices.size());
}

bool DrawList::SameMesh(std::size_t index, const DrawList& other, std::size_t otherIndex) const {
    const Command& a = _commands[index];
    const Command& b = other._commands[otherIndex];
    // SameAs runs first, so the counts of `a` hold for `b` as well. A mesh with firstVertex 4
    // starts at float 8 in the positions and texture coordinates, but at entry 4 in the colours.
    return a.SameAs(b) && SameRange(_xy, other._xy, a.firstVertex * 2, b.firstVertex * 2, a.vertexCount * 2) &&
           SameRange(_uv, other._uv, a.firstVertex * 2, b.firstVertex * 2, a.vertexCount * 2) &&
           SameRange(_colors, other._colors, a.firstVertex, b.firstVertex, a.vertexCount) &&
           SameRange(_indices, other._indices, a.firstIndex, b.firstIndex, a.indexCount);
}

std::uint64_t DrawList::MeshDigest(std::size_t index) const {
    const Command& c = _commands[index];
    // FNV-1a over what SameMesh compares.
    std::uint64_t digest = 1469598103934665603ULL;
    // Fields are mixed one by one, so padding bytes inside a command never reach the digest. Equal
    // meshes give equal digests; different ones may collide, which is why ChangedArea confirms a
    // match with SameMesh.
    auto mix = [&digest](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) digest = (digest ^ p[i]) * 1099511628211ULL;
    };
    mix(&c.textureId, sizeof(c.textureId));
    mix(&c.textureVersion, sizeof(c.textureVersion));
    mix(&c.clipped, sizeof(c.clipped));
    if (c.clipped) mix(&c.clip, sizeof(c.clip));
    mix(_xy.data() + c.firstVertex * 2, c.vertexCount * 2 * sizeof(float));
    mix(_uv.data() + c.firstVertex * 2, c.vertexCount * 2 * sizeof(float));
    mix(_colors.data() + c.firstVertex, c.vertexCount * sizeof(std::uint32_t));
    mix(_indices.data() + c.firstIndex, c.indexCount * sizeof(int));
    return digest;
}

// Counts equal meshes from the bottom and stops at the first difference: for A B C against A X C
// the result is 1, although C matches again.
std::size_t DrawList::CommonPrefix(const DrawList& other) const {
    const std::size_t count = std::min(_commands.size(), other._commands.size());
    std::size_t i = 0;
    while (i < count && SameMesh(i, other, i)) ++i;
    return i;
}

// The end is clamped to the other list's size, and an empty range appends nothing. `other` must be
// a different list, since Add grows the arrays it would be reading from.
void DrawList::AppendRange(const DrawList& other, std::size_t first, std::size_t last) {
    last = std::min(last, other._commands.size());
    for (std::size_t i = first; i < last; ++i) {
        const Command& c = other._commands[i];
        Add(other._xy.data() + c.firstVertex * 2, other._colors.data() + c.firstVertex, other._uv.data() + c.firstVertex * 2,
            c.vertexCount, other._indices.data() + c.firstIndex, c.indexCount, c.texture, c.clipped ? &c.clip : nullptr);
        // The copy stands for what was drawn then: the version it was recorded at, not the current one.
        _commands.back().textureVersion = c.textureVersion;
    }
}

SDL_Rect DrawList::PixelBounds(std::size_t index) const {
    const Command& command = _commands[index];
    if (command.vertexCount == 0) return SDL_Rect{};
    const float* xy = _xy.data() + command.firstVertex * 2;
    float left = xy[0], right = xy[0], top = xy[1], bottom = xy[1];
    for (std::size_t i = 1; i < command.vertexCount; ++i) {
        left = std::min(left, xy[i * 2]);
        right = std::max(right, xy[i * 2]);
        top = std::min(top, xy[i * 2 + 1]);
        bottom = std::max(bottom, xy[i * 2 + 1]);
    }
    // A pixel of margin: the renderer rounds positions to whole pixels its own way.
    SDL_Rect bounds{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1, 0, 0};
    // The right edge is exclusive: x from 10.2 to 20.5 gives a left of 9 and a width of 21 + 1 - 9
    // = 13, so pixels 9 to 21 are covered.
    bounds.w = static_cast<int>(std::ceil(right)) + 1 - bounds.x;
    bounds.h = static_cast<int>(std::ceil(bottom)) + 1 - bounds.y;
    if (!command.clipped) return bounds;
    SDL_Rect clipped{};
    return SDL_IntersectRect(&bounds, &command.clip, &clipped) == SDL_TRUE ? clipped : SDL_Rect{};
}

// Accepts a mesh only if it consists of whole axis-aligned quads with matching texture corners and
// a single colour each. The comparisons are exact, so even a slight rotation sends the mesh down
// the triangle path. A mesh with no vertices and no indices passes.
bool DrawList::IsRectangles(const Command& command) const {
    const std::size_t count = command.vertexCount;
    const int* indices = _indices.data() + command.firstIndex;
    if (count % 4 != 0 || command.indexCount != count / 4 * 6) return false;
    const float* xy = _xy.data() + command.firstVertex * 2;
    const float* uv = _uv.data() + command.firstVertex * 2;
    const std::uint32_t* colors = _colors.data() + command.firstVertex;
    for (std::size_t q = 0; q < count / 4; ++q) {
        const int b = static_cast<int>(q * 4);
        const int* i = indices + q * 6;
        // The first quad must use indices 0 1 2 2 3 0, the second 4 5 6 6 7 4.
        if (i[0] != b || i[1] != b + 1 || i[2] != b + 2 || i[3] != b + 2 || i[4] != b + 3 || i[5] != b) return false;
        const float* p = xy + q * 8;
        const float* t = uv + q * 8;
        // Corners in AddRectQuad order: lower-left, upper-left, upper-right, lower-right.
        if (p[0] != p[2] || p[4] != p[6] || p[3] != p[5] || p[1] != p[7]) return false;
        if (t[0] != t[2] || t[4] != t[6] || t[3] != t[5] || t[1] != t[7]) return false;
        const auto* c = colors + q * 4;
        // A gradient needs colours interpolated between corners, which one fill or blit cannot
        // give.
        if (c[0] != c[1] || c[0] != c[2] || c[0] != c[3]) return false;
    }
    return true;
}

// Decides whether a mesh may be redrawn in part. ChangedArea grows its rectangle around meshes
// that fail, and Draw leaves their own clip in place, so both must get the same answer for a mesh.
bool DrawList::CutsExactly(std::size_t index) const {
    const Command& command = _commands[index];
    if (!IsRectangles(command)) return false;
    if (command.texture == nullptr) return true;
    const float texW = static_cast<float>(command.texture->Width());
    const float texH = static_cast<float>(command.texture->Height());
    const float* xy = _xy.data() + command.firstVertex * 2;
    const float* uv = _uv.data() + command.firstVertex * 2;
    for (std::size_t q = 0; q < command.vertexCount / 4; ++q) {
        const float* p = xy + q * 8;
        const float* t = uv + q * 8;
        // Unmirrored and one texture pixel to a screen pixel (as DrawAsRectangles snaps it).
        if ((p[4] < p[0]) != (t[4] < t[0]) || (p[3] < p[1]) != (t[3] < t[1])) return false;
        // Each edge is rounded before subtracting, as DrawAsRectangles does. With a 64-pixel
        // texture and u from 0.25 to 0.75 the source is 48 - 16 = 32 wide: a quad 32.4 wide
        // passes, one 33 wide fails.
        const auto srcW = static_cast<float>(std::lround(std::max(t[0], t[4]) * texW) - std::lround(std::min(t[0], t[4]) * texW));
        const auto srcH = static_cast<float>(std::lround(std::max(t[1], t[3]) * texH) - std::lround(std::min(t[1], t[3]) * texH));
        if (std::fabs(std::fabs(p[4] - p[0]) - srcW) >= 1 || std::fabs(std::fabs(p[3] - p[1]) - srcH) >= 1) return false;
    }
    return true;
}

// `applied`, `current` and `clipped` carry the clip state between calls of one Draw, so a run of
// meshes with the same clip sets it once. `applied` starts false to force the first call, whatever
// clip the renderer had before.
void DrawList::ApplyClip(SDL_Renderer* renderer, const Command& command, const SDL_Rect* within, bool& applied,
                         SDL_Rect& current, bool& clipped) const {
    SDL_Rect wanted = command.clip;
    bool wantClip = command.clipped;
    if (within != nullptr) {
        // The caller skips meshes whose clip misses `within`, so the intersection holds a pixel.
        if (!wantClip || SDL_IntersectRect(&command.clip, within, &wanted) != SDL_TRUE) wanted = *within;
        wantClip = true;
    }
    if (applied && clipped == wantClip && (!clipped || SameRect(current, wanted))) return;
    applied = true;
    clipped = wantClip;
    current = wanted;
    SDL_RenderSetClipRect(renderer, clipped ? &current : nullptr);
}

// Draw does not rely on this having run: it calls Upload on each texture itself and uses the
// handle that returns.
void DrawList::Upload(SDL_Renderer* renderer) const {
    for (const Command& command : _commands) {
        if (command.texture != nullptr) command.texture->Upload(renderer);
    }
}

// Draws commands from `first` up to but not including `last`, keeping their order because later
// meshes blend over earlier ones. The result counts meshes that pass the bounds and texture
// checks, even if their quads turn out to have no area.
int DrawList::Draw(SDL_Renderer* renderer, std::size_t first, std::size_t last, const SDL_Rect* within) const {
    const bool software = IsSoftware(renderer);
    bool applied = false;
    bool clipped = false;
    SDL_Rect current{};
    int drawn = 0;
    last = std::min(last, _commands.size());
    for (std::size_t index = first; index < last; ++index) {
        const Command& command = _commands[index];
        if (within != nullptr) {
            const SDL_Rect bounds = PixelBounds(index);
            if (SDL_HasIntersection(&bounds, within) != SDL_TRUE) continue;
        }
        SDL_Texture* gpu = command.texture != nullptr ? command.texture->Upload(renderer) : nullptr;
        // A null `gpu` means plain colour further down, so a textured mesh without a handle has to
        // be skipped here or it would appear as a solid block.
        if (command.texture != nullptr && gpu == nullptr) continue;
        // A mesh that does not cut exactly lies wholly inside `within` (see ChangedArea) and is
        // drawn as a full redraw draws it: the software rasteriser places a triangle's edge
        // pixels differently under another clip.
        ApplyClip(renderer, command, within != nullptr && CutsExactly(index) ? within : nullptr, applied, current, clipped);
        ++drawn;
        // SDL's software renderer fills and blits rectangles many times faster than it
        // rasterises triangles; most UI meshes are axis-aligned quads (images, panels, labels).
        if (software && DrawAsRectangles(renderer, command, gpu)) continue;
        // Plain-colour triangles blend with the renderer's draw mode, which an opaque fill
        // before them may have left at no blending.
        if (gpu != nullptr) {
            SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
        // The vertex pointers are moved to this mesh's first vertex, so its zero-based indices
        // need no adjusting. The packed colours are read as SDL_Color, so their bytes must lie in
        // memory as r, g, b, a.
        SDL_RenderGeometryRaw(renderer, gpu, _xy.data() + command.firstVertex * 2, 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(_colors.data() + command.firstVertex), sizeof(std::uint32_t),
                              _uv.data() + command.firstVertex * 2, 2 * sizeof(float), static_cast<int>(command.vertexCount),
                              _indices.data() + command.firstIndex, static_cast<int>(command.indexCount), sizeof(int));
    }
    // The loop changes both settings, so the renderer is left with no clip and with blending on,
    // not with what it had before.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return drawn;
}

// Returns false before drawing anything if the mesh is not made of rectangles, so Draw can still
// send it as triangles. True means handled, even when every quad was skipped.
bool DrawList::DrawAsRectangles(SDL_Renderer* renderer, const Command& command, SDL_Texture* gpu) const {
    if (!IsRectangles(command)) return false;
    const std::size_t count = command.vertexCount;
    const float* xy = _xy.data() + command.firstVertex * 2;
    const float* uv = _uv.data() + command.firstVertex * 2;
    const std::uint32_t* colors = _colors.data() + command.firstVertex;
    int texW = 0;
    int texH = 0;
    if (gpu != nullptr) SDL_QueryTexture(gpu, nullptr, nullptr, &texW, &texH);
    const bool opaqueTexture = gpu != nullptr && command.texture->IsOpaque();
    for (std::size_t q = 0; q < count / 4; ++q) {
        const float* p = xy + q * 8;
        const float* t = uv + q * 8;
        SDL_Color c;
        std::memcpy(&c, &colors[q * 4], sizeof(c));
        const float x0 = p[0], x1 = p[4], y0 = p[1], y1 = p[3];
        // Corners 0 and 2 are opposite, so they span the quad. A mirrored quad is normalised: x0 =
        // 50 and x1 = 20 give x 20 and width 30.
        SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        if (dst.w <= 0 || dst.h <= 0) continue;
        if (gpu == nullptr) {
            // A large see-through fill on whole pixels blends fastest as a copy of its colour.
            const SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                                 static_cast<int>(dst.h)};
            // Casting drops fractions, so a rectangle at x 10.5 fails this test and goes to the
            // float fill below, as does one that SolidFill declines.
            if (dst.x == static_cast<float>(whole.x) && dst.y == static_cast<float>(whole.y) &&
                dst.w == static_cast<float>(whole.w) && dst.h == static_cast<float>(whole.h) &&
                SolidFill::Draw(renderer, c, whole)) {
                continue;
            }
            // An opaque fill replaces what is below: no need to blend.
            SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer, &dst);
            continue;
        }
        const float u0 = t[0], u1 = t[4], v0 = t[1], v1 = t[3];
        // Rounding edges rather than the width makes quads that share a texture edge meet at the
        // same pixel, with no gap or overlap.
        const int sx = static_cast<int>(std::lround(std::min(u0, u1) * static_cast<float>(texW)));
        const int sy = static_cast<int>(std::lround(std::min(v0, v1) * static_cast<float>(texH)));
        const SDL_Rect src{sx, sy,
                           static_cast<int>(std::lround(std::max(u0, u1) * static_cast<float>(texW))) - sx,
                           static_cast<int>(std::lround(std::max(v0, v1) * static_cast<float>(texH))) - sy};
        if (src.w <= 0 || src.h <= 0) continue;
        // A picture rasterised for this rectangle (its size rounded up to whole pixels) is
        // copied one to one rather than stretched by the fraction of a pixel.
        if (std::fabs(dst.w - static_cast<float>(src.w)) < 1 && std::fabs(dst.h - static_cast<float>(src.h)) < 1) {
            // A target 31.6 wide with a source of 32 becomes 32 wide. Both sides must be within a
            // pixel, otherwise the picture is scaled.
            dst.w = static_cast<float>(src.w);
            dst.h = static_cast<float>(src.h);
        }
        int flip = SDL_FLIP_NONE;
        // Only a difference in direction flips: a quad mirrored both on screen and in the texture
        // comes out unflipped.
        if ((x1 < x0) != (u1 < u0)) flip |= SDL_FLIP_HORIZONTAL;
        if ((y1 < y0) != (v1 < v0)) flip |= SDL_FLIP_VERTICAL;
        // Blending is dropped only when texture and tint are both opaque; a tint alpha of 128
        // still needs it.
        SDL_SetTextureBlendMode(gpu, opaqueTexture && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(gpu, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(gpu, c.a);
        SDL_RenderCopyExF(renderer, gpu, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    if (gpu != nullptr) {
        // These settings stay on the SDL texture after the copy, so they are put back to neutral
        // for its next use.
        SDL_SetTextureColorMod(gpu, 255, 255, 255);
        SDL_SetTextureAlphaMod(gpu, 255);
    }
    return true;
}

}  // namespace engine
