/*
 * Converts drawings to a comparable form in a fixed order: close, scale, resample. Each stage
 * builds fresh lines through MapLines, so the caller's shared GestureLine objects stay unchanged.
 * Scaling measures one square around all lines together, which keeps their relative places and
 * proportions. Resampling expresses each point as a fraction of its line's length, then looks up
 * evenly spaced fractions among them. IsWellFormed is a separate check that the stages do not call
 * themselves.
 */
#include "recognition/GestureNormalizer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// Callers use front() and back() on the result, which is undefined for an empty vector, so a null
// or empty line throws first.
const GestureLine& CheckedLine(const std::shared_ptr<GestureLine>& line) {
    if (!line || line->points.empty()) throw std::out_of_range("gesture line without points");
    return *line;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// A new drawing of new lines, each with its source's flag and the points `convert` makes of it.
template <class Convert>
GestureData MapLines(const GestureData& data, Convert convert) {
    GestureData result;
    result.lines.reserve(data.lines.size());
    for (const auto& source : data.lines) {
        const GestureLine& line = CheckedLine(source);
        auto mapped = std::make_shared<GestureLine>();
        mapped->closedLine = line.closedLine;
        mapped->points = convert(line);
        result.lines.push_back(std::move(mapped));
    }
    return result;
}

}  // namespace

GestureData GestureNormalizer::NormalizeData(const GestureData& data, bool normalizeScale, Segments segments) {
    // Closing comes first so that the closing point counts towards the bounding square.
    GestureData d = NormalizeClosedLines(data);
    if (normalizeScale) d = NormalizeScale(d);
    return NormalizeDistribution(d, DETAIL, segments);
}

GestureData GestureNormalizer::NormalizeClosedLines(const GestureData& data) {
    return MapLines(data, [](const GestureLine& line) {
        std::vector<Vector2> points = line.points;
        if (line.closedLine) {
            const Vector2 first = line.points.front();
            const Vector2 last = line.points.back();
            // The added point stops just short of the start: with last (0, 10) and first (0, 0) it
            // is about (0, 0.1). If both already coincide it is a duplicate, which resampling
            // handles as a segment of zero length.
            points.push_back(last + (first - last) * CLOSING_FRACTION);
        }
        return points;
    });
}

engine::Rect GestureNormalizer::CalcRect(const GestureData& data) {
    if (data.lines.empty()) throw std::out_of_range("CalcRect on a drawing without lines");
    // Starting from a real point instead of zero keeps the origin out of the box unless the
    // drawing reaches it.
    const Vector2 start = CheckedLine(data.lines.front()).points.front();
    float xMin = start.x, xMax = start.x, yMin = start.y, yMax = start.y;
    for (const auto& line : data.lines) {
        for (const Vector2 p : CheckedLine(line).points) {
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
    }
    // The longer side sets the square and the drawing is centred in it, so a flat shape is not
    // stretched: x 0..4 and y 0..2 give side 4 with corner (0, -1), and y then scales to
    // 0.25..0.75.
    const float side = std::max(xMax - xMin, yMax - yMin);
    const Vector2 centre{(xMin + xMax) / 2.0f, (yMin + yMax) / 2.0f};
    return engine::Rect{centre.x - side / 2.0f, centre.y - side / 2.0f, side, side};
}

GestureData GestureNormalizer::NormalizeScale(const GestureData& data) {
    const engine::Rect r = CalcRect(data);
    return MapLines(data, [&r](const GestureLine& line) {
        std::vector<Vector2> points;
        points.reserve(line.points.size());
        for (const Vector2 p : line.points) {
            // A zero range only happens when every point coincides; such a drawing sits at (0, 0).
            const float u = r.width == 0.0f ? 0.0f : Clamp01((p.x - r.x) / r.width);
            // Rounding in the square's corner can put an extreme point slightly outside 0..1; the
            // clamp brings it back.
            const float v = r.height == 0.0f ? 0.0f : Clamp01((p.y - r.y) / r.height);
            points.push_back({u, v});
        }
        return points;
    });
}

GestureData GestureNormalizer::NormalizeDistribution(const GestureData& data, int n, Segments segments) {
    return MapLines(data, [n, segments](const GestureLine& line) { return NormalizeDistribution(line.points, n, segments); });
}

std::vector<Vector2> GestureNormalizer::NormalizeDistribution(const std::vector<Vector2>& path, int n,
                                                             Segments segments) {
    if (path.empty()) throw std::out_of_range("resampling a path without points");
    std::vector<float> ts(path.size());
    ts[0] = 0.0f;
    // Running length along the path: (0, 0), (3, 4), (3, 10) give 0, 5, 11, which the division by
    // the total turns into 0, about 0.45, and 1.
    for (std::size_t i = 1; i < path.size(); ++i) ts[i] = ts[i - 1] + (path[i] - path[i - 1]).Magnitude();
    // A path of zero length divides 0 by 0: every fraction is not a number, no segment matches
    // and every sample falls back to an end point, which is what a single dot should give.
    const float total = ts.back();
    for (float& t : ts) t = t / total;
    std::vector<Vector2> result;
    result.reserve(static_cast<std::size_t>(n) + 1);
    // The sweep relies on fractions that never decrease, which only finite ones guarantee.
    if (!std::all_of(ts.begin(), ts.end(), [](float t) { return std::isfinite(t); })) segments = Segments::Search;
    // Holds the segment the previous sample matched, not the one after it, because several samples
    // can fall in one long segment.
    std::size_t from = 0;
    // The end is included, so n = 100 yields 101 samples, with t exactly 0 at the first and 1 at
    // the last.
    for (int k = 0; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        if (segments == Segments::Sweep) {
            result.push_back(FindByNormalized(path, ts, t, from, &from));
        } else {
            result.push_back(FindByNormalized(path, ts, t));
        }
    }
    return result;
}

// Takes the first segment whose fractions enclose t and interpolates inside it: for ts 0, 0.5, 1
// and t = 0.75 that is segment 1 at f = 0.5. Both bounds are inclusive, so a t exactly on a vertex
// between two segments belongs to the earlier one.
Vector2 GestureNormalizer::FindByNormalized(const std::vector<Vector2>& vs, const std::vector<float>& ts, float t,
                                            std::size_t from, std::size_t* matched) {
    for (std::size_t i = from; i + 1 < ts.size(); ++i) {
        if (ts[i] <= t && t <= ts[i + 1]) {
            if (matched) *matched = i;
            const float span = ts[i + 1] - ts[i];
            // Repeated points give a segment with no span; using its start avoids dividing 0 by 0.
            const float f = ts[i] == ts[i + 1] ? 0.0f : Clamp01((t - ts[i]) / span);
            return vs[i] + (vs[i + 1] - vs[i]) * f;
        }
    }
    // Reached when no segment matches, as for a single point or fractions that are not numbers: t
    // up to 0.5 gives the first point, a larger t the last.
    return t > 0.5f ? vs.back() : vs.front();
}

// Null lines are tested before use, so this returns false where the stages above would throw.
bool GestureNormalizer::IsWellFormed(const GestureData& data) {
    if (data.lines.empty()) return false;
    for (const auto& line : data.lines) {
        if (!line || line->points.empty()) return false;
        for (const Vector2 p : line->points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        }
    }
    return true;
}
