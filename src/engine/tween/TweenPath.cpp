/*
 * Turns way-points into a curve that can be walked by distance instead of by curve parameter. The
 * constructor drops repeats, then walks the segments in order and records a table of running
 * distance, segment and parameter. PointAt searches that table for the wanted distance and passes
 * the interpolated parameter to PointOnSegment, which evaluates the line or curve and takes
 * neighbouring points from ControlPoint. The table is built through PointOnSegment too, so the
 * points and the closed flag must be set before sampling starts.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float SAME_POINT = 1e-4f;

bool Same(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) <= SAME_POINT; }

}  // namespace

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution) : _type(type) {
    for (const Vector3& point : points) {
        if (_points.empty() || !Same(_points.back(), point)) _points.push_back(point);
    }
    // Two kept neighbours always differ, so the shortest closed path is A, B, A.
    _closed = _points.size() >= 3 && Same(_points.front(), _points.back());
    if (_points.empty()) return;

    // Distance grows evenly with t on a straight line, so one sample per segment is exact there. A
    // resolution below 1 would add no samples and leave the length at zero.
    const int steps = _type == PathType::Linear ? 1 : std::max(1, resolution);
    _samples.push_back({0.0f, 0, 0.0f});
    Vector3 previous = _points.front();
    float distance = 0;
    for (std::size_t segment = 0; segment + 1 < _points.size(); ++segment) {
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vector3 point = PointOnSegment(segment, t);
            distance += Vector3::Distance(previous, point);
            previous = point;
            _samples.push_back({distance, segment, t});
        }
    }
}

Vector3 TweenPath::ControlPoint(long index) const {
    const long count = static_cast<long>(_points.size());
    if (index >= 0 && index < count) return _points[static_cast<std::size_t>(index)];
    // For A, B, C, A, index -1 gives C and index 4 gives B.
    if (_closed) {
        // The first and last points coincide: step over that shared point to the other side.
        return index < 0 ? _points[static_cast<std::size_t>(count - 2)] : _points[1];
    }
    // Open ends continue straight on, so the curve leaves and arrives without a kink.
    if (index < 0) return _points[0] * 2.0f - _points[1];
    return _points[static_cast<std::size_t>(count - 1)] * 2.0f - _points[static_cast<std::size_t>(count - 2)];
}

Vector3 TweenPath::PointOnSegment(std::size_t segment, float t) const {
    if (_points.size() < 2) return _points.empty() ? Vector3{} : _points.front();
    segment = std::min(segment, _points.size() - 2);
    const Vector3 p1 = _points[segment];
    const Vector3 p2 = _points[segment + 1];
    if (t <= 0.0f) return p1;
    if (t >= 1.0f) return p2;
    if (_type == PathType::Linear) return Vector3::Lerp(p1, p2, t);
    const long i = static_cast<long>(segment);
    const Vector3 p0 = ControlPoint(i - 1);
    const Vector3 p3 = ControlPoint(i + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 TweenPath::PointAt(float share) const {
    if (_points.empty()) return {};
    if (_samples.size() < 2 || !(share > 0.0f)) return _points.front();
    if (share >= 1.0f) return _points.back();
    // Linear points at x = 0, 3, 7 give distances 0, 3, 7. Share 0.5 wants 3.5, which lies 0.125
    // into the second segment, so x = 3 + 4 * 0.125 = 3.5.
    const float wanted = share * Length();
    const auto after = std::lower_bound(_samples.begin() + 1, _samples.end(), wanted,
                                        [](const Sample& sample, float d) { return sample.distance < d; });
    if (after == _samples.end()) return _points.back();
    const Sample& next = *after;
    const Sample& before = *(after - 1);
    const float span = next.distance - before.distance;
    const float within = span > 0 ? (wanted - before.distance) / span : 0.0f;
    // A sample that ends a segment has t = 1 and the next segment starts at t = 0.
    const float startT = before.segment == next.segment ? before.t : 0.0f;
    return PointOnSegment(next.segment, startT + (next.t - startT) * within);
}

float TweenPath::ShareAtPoint(std::size_t index) const {
    if (index == 0 || Length() <= 0) return 0.0f;
    if (index + 1 >= _points.size()) return 1.0f;
    // The last sample of the segment before the point ends exactly on it.
    for (const Sample& sample : _samples) {
        // The last step divides steps by itself, so t is exactly 1 here.
        if (sample.segment == index - 1 && sample.t >= 1.0f) return sample.distance / Length();
    }
    return 1.0f;
}

}  // namespace engine
