#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

enum class PathType {
    // Straight lines between the points.
    Linear,
    // A smooth uniform Catmull-Rom curve that passes through every point.
    CatmullRom,
};

// A path through way-points, walked at constant speed: `PointAt(share)` is the point at that
// share of the path's length. The length is measured on `resolution` samples per segment, and
// points between the samples are read off the curve itself, so the path still passes exactly
// through every way-point. Repeated neighbouring points are dropped (they add no length). A path
// whose last point is its first is closed, and its curve runs smoothly through that point.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type, int resolution);

    Vector3 PointAt(float share) const;
    float Length() const { return _samples.empty() ? 0.0f : _samples.back().distance; }
    // The way-points after dropping repeats.
    const std::vector<Vector3>& Points() const { return _points; }
    // Share of the length at which the path reaches way-point `index` of `Points()`.
    float ShareAtPoint(std::size_t index) const;
    bool IsClosed() const { return _closed; }
    // A point on segment `segment` (from Points()[segment] to the next) at curve parameter `t`.
    Vector3 PointOnSegment(std::size_t segment, float t) const;

private:
    struct Sample {
        float distance;  // along the path from its start
        std::size_t segment;
        float t;
    };

    Vector3 ControlPoint(long index) const;

    std::vector<Vector3> _points;
    std::vector<Sample> _samples;
    PathType _type = PathType::Linear;
    bool _closed = false;
};

}  // namespace engine
