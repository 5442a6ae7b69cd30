/*
 * Works out ahead of time what comparing against a pattern needs: coordinates, directions and
 * turns for every possible starting point. The constructor normalises the shape and calls Prepare
 * for each line, forwards and, where direction is free, reversed. It also copies the source lines
 * and flags, which IsCurrent checks to tell whether the prepared data still fits the pattern.
 * DirectionMemo lives only during one Prepare call and spares it repeated direction calculations.
 */
#include "recognition/PreparedPattern.h"

#include <algorithm>
#include <stdexcept>

#include "recognition/GestureMath.h"

namespace {

// Copies the lines themselves, not the pointers to them, so that a later edit of the pattern's
// points shows up as a difference in SameLines.
std::vector<GestureLine> CopyLines(const GestureData& data) {
    std::vector<GestureLine> lines;
    lines.reserve(data.lines.size());
    for (const auto& line : data.lines) lines.push_back(*line);
    return lines;
}

// GestureMath::SignedDirection of points[to] - points[from], computed on first use.
class DirectionMemo {
public:
    // Keeps a reference to the points, so they must outlive the memo. The tables hold one entry
    // per ordered pair of points, so memory grows with the square of the count.
    explicit DirectionMemo(const std::vector<Vector2>& points)
        : _points(points), _count(points.size()), _values(_count * _count), _known(_count * _count, false) {}

    float Signed(int from, int to) {
        // The order of the pair matters: with 50 points, from 2 to 7 is entry 107 and from 7 to 2
        // is entry 352.
        const std::size_t index = static_cast<std::size_t>(from) * _count + static_cast<std::size_t>(to);
        if (!_known[index]) {
            _values[index] = GestureMath::SignedDirection(_points[static_cast<std::size_t>(to)] -
                                                          _points[static_cast<std::size_t>(from)]);
            _known[index] = true;
        }
        return _values[index];
    }

private:
    const std::vector<Vector2>& _points;
    std::size_t _count;
    std::vector<float> _values;
    std::vector<bool> _known;
};

bool SameLines(const std::vector<GestureLine>& copy, const GestureData& data) {
    if (copy.size() != data.lines.size()) return false;
    for (std::size_t j = 0; j < copy.size(); ++j) {
        const GestureLine& now = *data.lines[j];
        if (now.closedLine != copy[j].closedLine || now.points != copy[j].points) return false;
    }
    return true;
}

}  // namespace

// The initialisers after the first read `_pattern` because the parameter has been moved from.
// Members are initialised in declaration order, so `_pattern` must stay declared ahead of those
// that use it.
PreparedPattern::PreparedPattern(std::shared_ptr<const GesturePattern> pattern, bool normalizeScale)
    : _pattern(std::move(pattern)),
      _normalizeScale(normalizeScale),
      _source(CopyLines(_pattern->gesture)),
      _useLinesOrder(_pattern->useLinesOrder),
      _useLinesDirections(_pattern->useLinesDirections) {
    const GestureData shape = GestureNormalizer::NormalizeData(_pattern->gesture, normalizeScale);
    _lines.resize(shape.lines.size());
    for (std::size_t j = 0; j < shape.lines.size(); ++j) {
        const GestureLine& line = *shape.lines[j];
        _lines[j].forward = Prepare(line.points, line.closedLine);
        if (!_useLinesDirections) {
            const std::vector<Vector2> reversed(line.points.rbegin(), line.points.rend());
            _lines[j].reversed = Prepare(reversed, line.closedLine);
        }
    }
}

// The same pointer is not enough, as the pattern object can be changed in place. Flags and points
// are compared by value; a change to the name or id does not count, since nothing prepared here
// depends on it.
bool PreparedPattern::IsCurrent(const std::shared_ptr<GesturePattern>& pattern, bool normalizeScale) const {
    return pattern == _pattern && normalizeScale == _normalizeScale && pattern->useLinesOrder == _useLinesOrder &&
           pattern->useLinesDirections == _useLinesDirections && SameLines(_source, pattern->gesture);
}

// Lays out one direction of a line for all its starts: COUNT starts for a loop, one for an open
// line. Throws unless the line has exactly COUNT points, since the array sizes and index
// arithmetic below rest on that.
PreparedLineDirection PreparedPattern::Prepare(const std::vector<Vector2>& points, bool closed) {
    constexpr int COUNT = PreparedLineDirection::COUNT;
    constexpr int W = GestureMath::DIRECTION_WINDOW;
    if (points.size() != COUNT) throw std::invalid_argument("pattern line is not normalised");
    PreparedLineDirection prepared;
    const int k = COUNT;
    prepared.shiftCount = closed ? k : 1;
    // A rotated loop has one point more (its start repeated), so it turns up to one index later.
    const int comparedCount = closed ? k + 1 : k;
    // The last point with a full window on both sides. With COUNT 50 and W 10 it is 39 for an open
    // line and 40 for a loop, whose repeated start adds a point.
    prepared.curvatureLast = std::min(std::max(comparedCount, COUNT) - W - 1, COUNT - 1);
    // Long enough for COUNT points from the last start. A loop of 4 stores 0 1 2 3 0 1 2, and
    // start 3 reads 3 0 1 2; the padding goes on with the same cycle.
    const int span = prepared.shiftCount + COUNT - 1;
    prepared.xs.resize(static_cast<std::size_t>(span + PreparedLineDirection::LANE_PADDING));
    prepared.ys.resize(static_cast<std::size_t>(span + PreparedLineDirection::LANE_PADDING));
    for (int j = 0; j < span + PreparedLineDirection::LANE_PADDING; ++j) {
        const Vector2 p = points[static_cast<std::size_t>(j % k)];
        prepared.xs[static_cast<std::size_t>(j)] = p.x;
        prepared.ys[static_cast<std::size_t>(j)] = p.y;
    }
    // One row per point and one column per start, so the values of neighbouring starts for the
    // same point lie side by side. The padding columns stay 0.
    prepared.stride = prepared.shiftCount + PreparedLineDirection::LANE_PADDING;
    prepared.angles.assign(static_cast<std::size_t>(prepared.stride) * COUNT, 0.0f);
    prepared.curvature.assign(static_cast<std::size_t>(prepared.stride) * COUNT, 0.0f);
    // The values the reference computes for the list compared from each start (the loop from
    // that point round and back to it): CalcAngles and CalcCurvature of that list. Every window
    // direction there is the direction from one point of the line to another, so each is worked
    // out once per pair of points instead of once per start.
    DirectionMemo directions(points);
    // Turns a position in the rotated list into a point of the line; in a loop, position k wraps
    // back to the start.
    const auto at = [&](int shift, int j) { return (shift + j) % k; };
    for (int shift = 0; shift < prepared.shiftCount; ++shift) {
        for (int i = 0; i < COUNT; ++i) {
            const int a = std::max(i - W, 0);
            // For a loop, comparedCount - 1 is the repeated start, so windows near the end reach
            // over the closing segment, as they do in the reference's rotated list.
            const int b = std::min(i + W, comparedCount - 1);
            const float angle = GestureMath::UnsignedDegrees(directions.Signed(at(shift, a), at(shift, b)));
            float turn = 0.0f;
            if (i >= W && i <= comparedCount - W - 1) {
                const float alpha = directions.Signed(at(shift, i - W), at(shift, i));
                const float beta = directions.Signed(at(shift, i), at(shift, i + W));
                turn = GestureMath::SignedTurn(alpha, beta);
            }
            const auto index = static_cast<std::size_t>(i * prepared.stride + shift);
            prepared.angles[index] = angle;
            prepared.curvature[index] = turn;
        }
    }
    return prepared;
}
