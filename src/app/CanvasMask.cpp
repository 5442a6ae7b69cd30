/*
 * Rasterises pictures and quadrilaterals onto a coarse grid of canvas cells and answers questions
 * about the covered area. Both kinds of input walk the cells of their bounding box and test each
 * cell's centre through FrameFractions, which maps a canvas point into the picture's own frame.
 * Every new cell goes through Mark, which keeps the count right, and the queries that visit cells
 * share the index list that MarkedCells rebuilds when that count has moved on.
 */
#include "app/CanvasMask.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace app {
namespace {

using engine::Vector2;

constexpr float HALF_OPAQUE = 0.5f;

// Signed area of the parallelogram the two vectors span: zero when they are parallel, negative
// when b lies clockwise of a.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

engine::Vector2 CellCentre(int col, int row) {
    return {(static_cast<float>(col) + 0.5f) * CanvasMask::CELL, (static_cast<float>(row) + 0.5f) * CanvasMask::CELL};
}

// The frame's own fractions (u, v) of a canvas point, for a frame that is a parallelogram (a
// rect transform moved, turned, scaled or mirrored); none for a frame without area.
struct FrameFractions {
    Vector2 origin, along, up;
    float determinant = 0;
    // Corner 0 is the origin, the edge to corner 3 is the u axis and the edge to corner 1 the v
    // axis, so the order of the corners matters.
    explicit FrameFractions(const CanvasMask::Corners& c) : origin(c[0]), along(c[3] - c[0]), up(c[1] - c[0]) {
        determinant = Cross(along, up);
    }
    // Compares the absolute value because a mirrored frame has a negative determinant and is still
    // usable. Of() divides by it, so check this first.
    bool Valid() const { return std::abs(determinant) > 1e-6f; }
    // Solves p = origin + along * u + up * v by Cramer's rule. With along (100, 0) and up (0, 50)
    // the determinant is 5000, and a point (25, 25) from the origin gives 1250 / 5000 = 0.25 and
    // 2500 / 5000 = 0.5.
    Vector2 Of(Vector2 p) const {
        const Vector2 d = p - origin;
        return {Cross(d, up) / determinant, Cross(along, d) / determinant};
    }
};

}  // namespace

engine::Vector2 CanvasMask::At(const Corners& corners, float u, float v) {
    return corners[0] + (corners[3] - corners[0]) * u + (corners[1] - corners[0]) * v;
}

// Points on the edges count as inside; a quadrilateral without area contains nothing.
bool CanvasMask::Contains(const Corners& quad, engine::Vector2 point) {
    FrameFractions frame(quad);
    if (!frame.Valid()) return false;
    const Vector2 f = frame.Of(point);
    return f.x >= 0 && f.x <= 1 && f.y >= 0 && f.y <= 1;
}

// Does no range check, so callers clamp to the grid first. A cell is counted once however many
// pictures cover it, and is not cleared again, which MarkedCells relies on.
void CanvasMask::Mark(int col, int row) {
    std::uint8_t& cell = _cells[static_cast<std::size_t>(row * WIDTH + col)];
    if (cell != 0) return;
    cell = 1;
    ++_count;
}

void CanvasMask::Add(const engine::Image& image, const Corners& corners) {
    FrameFractions frame(corners);
    if (!frame.Valid()) return;
    const float tintAlpha = image.color().a;
    if (tintAlpha < HALF_OPAQUE && image.sprite() == nullptr) return;

    const SDL_Surface* pixels = nullptr;
    if (const auto& sprite = image.sprite()) {
        const float width = std::hypot(frame.along.x, frame.along.y), height = std::hypot(frame.up.x, frame.up.y);
        // Asks for about one pixel per cell, at least 4 each way: a side of 100 units gives 25
        // pixels, one of 10 units gives 4.
        const int w = std::max(4, static_cast<int>(std::ceil(width / CELL))), h = std::max(4, static_cast<int>(std::ceil(height / CELL)));
        engine::Texture* texture = sprite->TextureFor(w, h);
        if (texture == nullptr || texture->Pixels() == nullptr) return;
        pixels = texture->Pixels();
    }
    const engine::Rect box = engine::Rect::Around(corners);
    // Clamped to the canvas. A picture wholly to the right of it, say from x = 1100, gets col0 =
    // 275 and col1 = 269, so the loops do not run.
    const int col0 = std::max(0, static_cast<int>(std::floor(box.x / CELL))), col1 = std::min(WIDTH - 1, static_cast<int>(box.xMax() / CELL));
    const int row0 = std::max(0, static_cast<int>(std::floor(box.y / CELL))), row1 = std::min(HEIGHT - 1, static_cast<int>(box.yMax() / CELL));
    for (int row = row0; row <= row1; ++row) {
        for (int col = col0; col <= col1; ++col) {
            const Vector2 f = frame.Of(CellCentre(col, row));
            if (f.x < 0 || f.x >= 1 || f.y < 0 || f.y >= 1) continue;
            float alpha = tintAlpha;
            if (pixels != nullptr) {
                // Raster rows run top down; the frame's v runs bottom up.
                const int px = std::min(pixels->w - 1, static_cast<int>(f.x * static_cast<float>(pixels->w)));
                // A centre at f.y = 0 would give row h, one past the last, hence the min.
                const int py = std::min(pixels->h - 1, static_cast<int>((1 - f.y) * static_cast<float>(pixels->h)));
                const auto* row8 = static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(py) * pixels->pitch;
                alpha *= static_cast<float>(row8[px * 4 + 3]) / 255.0f;
            }
            if (alpha >= HALF_OPAQUE) Mark(col, row);
        }
    }
}

void CanvasMask::AddQuad(const Corners& corners) {
    const engine::Rect box = engine::Rect::Around(corners);
    const int col0 = std::max(0, static_cast<int>(std::floor(box.x / CELL))), col1 = std::min(WIDTH - 1, static_cast<int>(box.xMax() / CELL));
    const int row0 = std::max(0, static_cast<int>(std::floor(box.y / CELL))), row1 = std::min(HEIGHT - 1, static_cast<int>(box.yMax() / CELL));
    for (int row = row0; row <= row1; ++row) {
        for (int col = col0; col <= col1; ++col) {
            if (Contains(corners, CellCentre(col, row))) Mark(col, row);
        }
    }
}

void CanvasMask::Add(const CanvasMask& other) {
    for (int i : other.MarkedCells()) Mark(i % WIDTH, i / WIDTH);
}

int CanvasMask::CountInside(const Corners& quad) const {
    int inside = 0;
    for (int i : MarkedCells()) {
        if (Contains(quad, CellCentre(i % WIDTH, i / WIDTH))) ++inside;
    }
    return inside;
}

// The + 1 takes in the last cell as well: columns 3 to 5 give x = 12 and a width of 12.
std::optional<engine::Rect> CanvasMask::Bounds() const {
    if (_count == 0) return std::nullopt;
    int col0 = WIDTH, col1 = -1, row0 = HEIGHT, row1 = -1;
    for (int i : MarkedCells()) {
        col0 = std::min(col0, i % WIDTH);
        col1 = std::max(col1, i % WIDTH);
        row0 = std::min(row0, i / WIDTH);
        row1 = std::max(row1, i / WIDTH);
    }
    return engine::Rect{static_cast<float>(col0 * CELL), static_cast<float>(row0 * CELL), static_cast<float>((col1 - col0 + 1) * CELL),
                        static_cast<float>((row1 - row0 + 1) * CELL)};
}

float CanvasMask::DistanceTo(engine::Vector2 point) const {
    constexpr float FAR = std::numeric_limits<float>::max() / 4;
    if (_count == 0) return FAR;
    // Floor rather than a cast, which would pull a point just left of or below the canvas into
    // cell 0.
    const int col = static_cast<int>(std::floor(point.x / CELL)), row = static_cast<int>(std::floor(point.y / CELL));
    if (col >= 0 && col < WIDTH && row >= 0 && row < HEIGHT && _cells[static_cast<std::size_t>(row * WIDTH + col)] != 0) return 0;
    // A few dozen way-points against a few thousand cells: nearest by looking at each.
    float best = FAR;
    for (int i : MarkedCells()) {
        const Vector2 centre = CellCentre(i % WIDTH, i / WIDTH);
        // Compares squared distances, so that one square root at the end is enough.
        best = std::min(best, (centre.x - point.x) * (centre.x - point.x) + (centre.y - point.y) * (centre.y - point.y));
    }
    return std::sqrt(best);
}

const std::vector<int>& CanvasMask::MarkedCells() const {
    // Cells only go from unmarked to marked, so an equal count means an equal set. Marking more
    // cells and asking again rewrites the list behind a reference returned earlier.
    if (static_cast<int>(_marked.size()) != _count) {
        _marked.clear();
        for (int i = 0; i < WIDTH * HEIGHT; ++i) {
            if (_cells[static_cast<std::size_t>(i)] != 0) _marked.push_back(i);
        }
    }
    return _marked;
}

}  // namespace app
