#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Image;
}

namespace app {

// Which parts of the 1080 × 1920 canvas a set of pictures covers with opaque pixels, on a grid
// of CELL × CELL canvas units: coarse enough to be cheap for every level, fine enough for the
// art checks (a finger is some 40 units wide).
class CanvasMask {
public:
    static constexpr int CELL = 4;
    static constexpr int WIDTH = 1080 / CELL;
    static constexpr int HEIGHT = 1920 / CELL;

    // The four corners of a picture on the canvas (canvas units, y up), in the order a rect
    // transform gives them: lower-left, upper-left, upper-right, lower-right of its own frame.
    using Corners = std::array<engine::Vector2, 4>;

    // Marks the cells whose centre `image` covers with an alpha of at least one half (its
    // sprite's pixels times its colour's alpha; a plain rectangle without a sprite is its colour).
    // `corners` is the image's drawn frame: its rect, or the letterboxed part with preserveAspect.
    void Add(const engine::Image& image, const Corners& corners);
    // Marks every cell whose centre lies in the convex quadrilateral `corners`.
    void AddQuad(const Corners& corners);
    void Add(const CanvasMask& other);

    bool Empty() const { return _count == 0; }
    int Count() const { return _count; }
    // Marked cells whose centre lies inside the convex quadrilateral `quad`.
    int CountInside(const Corners& quad) const;
    // The bounding box of the marked cells in canvas units; none when nothing is marked.
    std::optional<engine::Rect> Bounds() const;
    // Canvas units from `point` to the nearest marked cell: 0 on one, else to its centre (a large
    // number when nothing is marked).
    float DistanceTo(engine::Vector2 point) const;
    // Where a quadrilateral's corners lie for a rect's fractions (u, v): 0,0 lower-left, 1,1
    // upper-right.
    static engine::Vector2 At(const Corners& corners, float u, float v);
    static bool Contains(const Corners& quad, engine::Vector2 point);

private:
    void Mark(int col, int row);
    std::vector<std::uint8_t> _cells = std::vector<std::uint8_t>(static_cast<std::size_t>(WIDTH * HEIGHT), 0);
    // The marked cells' indices, listed again when cells were marked since.
    const std::vector<int>& MarkedCells() const;
    int _count = 0;
    mutable std::vector<int> _marked;
};

}  // namespace app
