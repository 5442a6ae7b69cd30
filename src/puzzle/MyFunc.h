#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/Math.h"
#include "recognition/Vector2.h"

// Measures point sets of the drawing surface's normalised space (coordinates in 0..1) for the
// drawing judge, and formats gem amounts for the HUD.
class MyFunc {
public:
    // Diagonal of the points' bounding box. The box starts as the inverted unit square
    // (min 1, max 0), so an empty set measures sqrt(2) and sets outside 0..1 are measured from
    // the square's nearer edge; inside 0..1 this is exactly the bounding-box diagonal.
    static float GetSizePolygon(std::span<const Vector2> listPoints);
    // Extent of the points along y (isVertical) or x, with the same starting bounds.
    static float GetSizeLine(std::span<const Vector2> listPoints, bool isVertical);
    // Even-odd crossing test. Each edge includes its lower end and excludes its upper end, so
    // horizontal edges never count and shared vertices count once.
    static bool ContainsPoint(std::span<const Vector2> polyPoints, Vector2 p);
    // The bounding box of the points (any coordinates); all zero for none.
    static engine::Rect Bounds(std::span<const Vector2> points);
    // A whole number with a comma every three digits: 1250 shows as "1,250", -1250 as "-1,250".
    static std::string FormatMoney(std::int32_t amount);
};
