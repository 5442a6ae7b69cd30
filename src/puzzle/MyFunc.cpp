/*
 * Stateless helpers: measurements over spans of points, and a formatter for whole numbers. The
 * measuring functions make a single pass that tracks extremes, and differ mainly in where those
 * extremes start. GetSizePolygon and GetSizeLine start from fixed numbers, while Bounds starts
 * from the first point, so an empty set gives different answers.
 */
#include "puzzle/MyFunc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

float MyFunc::GetSizePolygon(std::span<const Vector2> listPoints) {
    // A single point at (0.5, 0.5) pulls both pairs onto itself and measures 0; one at (1.5, 0.5)
    // leaves minX at 1 and measures 0.5.
    float minX = 1.0f, minY = 1.0f, maxX = 0.0f, maxY = 0.0f;
    for (const Vector2 p : listPoints) {
        if (p.y > maxY) maxY = p.y;
        if (p.y < minY) minY = p.y;
        if (p.x > maxX) maxX = p.x;
        if (p.x < minX) minX = p.x;
    }
    const float width = maxX - minX;
    const float height = maxY - minY;
    return std::sqrt(width * width + height * height);
}

float MyFunc::GetSizeLine(std::span<const Vector2> listPoints, bool isVertical) {
    float min = 1.0f, max = 0.0f;
    for (const Vector2 p : listPoints) {
        const float c = isVertical ? p.y : p.x;
        if (c < min) min = c;
        if (c > max) max = c;
    }
    // Without points this is 0 - 1, which the absolute value turns into an extent of 1.
    return std::fabs(max - min);
}

bool MyFunc::ContainsPoint(std::span<const Vector2> polyPoints, Vector2 p) {
    const std::size_t n = polyPoints.size();
    if (n == 0) return false;
    bool inside = false;
    // Starting at the last point tests the closing edge too, so the polygon need not repeat its
    // first point.
    std::size_t j = n - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = polyPoints[i];
        const Vector2 b = polyPoints[j];
        if ((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) {
            // The half-open test above guarantees a.y != b.y, so the division is never by zero.
            const float crossing = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < crossing) inside = !inside;
        }
        j = i;
    }
    return inside;
}

std::string MyFunc::FormatMoney(std::int32_t amount) {
    // Widened first: the magnitude of the smallest int does not fit in an int.
    const std::int64_t value = amount;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) grouped.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1250 the comma falls at i = 1, with three digits left; i > 0 keeps 100 from becoming
        // ",100".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

engine::Rect MyFunc::Bounds(std::span<const Vector2> points) {
    if (points.empty()) return {};
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Vector2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
