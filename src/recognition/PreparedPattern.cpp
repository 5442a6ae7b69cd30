#include "recognition/PreparedPattern.h"

#include <algorithm>
#include <stdexcept>

#include "recognition/GestureMath.h"
#include "recognition/LiteralRecognizer.h"

namespace {

std::vector<GestureLine> CopyLines(const GestureData& data) {
    std::vector<GestureLine> lines;
    lines.reserve(data.lines.size());
    for (const auto& line : data.lines) lines.push_back(*line);
    return lines;
}

bool SameLines(const std::vector<GestureLine>& copy, const GestureData& data) {
    if (copy.size() != data.lines.size()) return false;
    for (std::size_t j = 0; j < copy.size(); ++j) {
        const GestureLine& now = *data.lines[j];
        if (now.closedLine != copy[j].closedLine || now.points != copy[j].points) return false;
    }
    return true;
}

}  // namespace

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

bool PreparedPattern::IsCurrent(const std::shared_ptr<GesturePattern>& pattern, bool normalizeScale) const {
    return pattern == _pattern && normalizeScale == _normalizeScale && pattern->useLinesOrder == _useLinesOrder &&
           pattern->useLinesDirections == _useLinesDirections && SameLines(_source, pattern->gesture);
}

PreparedLineDirection PreparedPattern::Prepare(const std::vector<Vector2>& points, bool closed) {
    constexpr int COUNT = PreparedLineDirection::COUNT;
    constexpr int W = GestureMath::DIRECTION_WINDOW;
    if (points.size() != COUNT) throw std::invalid_argument("pattern line is not normalised");
    PreparedLineDirection prepared;
    const int k = COUNT;
    prepared.shiftCount = closed ? k : 1;
    // A rotated loop has one point more (its start repeated), so it turns up to one index later.
    const int comparedCount = closed ? k + 1 : k;
    prepared.curvatureLast = std::min(std::max(comparedCount, COUNT) - W - 1, COUNT - 1);
    const int span = prepared.shiftCount + COUNT - 1;
    prepared.xs.resize(static_cast<std::size_t>(span + PreparedLineDirection::LANE_PADDING));
    prepared.ys.resize(static_cast<std::size_t>(span + PreparedLineDirection::LANE_PADDING));
    for (int j = 0; j < span + PreparedLineDirection::LANE_PADDING; ++j) {
        const Vector2 p = points[static_cast<std::size_t>(j % k)];
        prepared.xs[static_cast<std::size_t>(j)] = p.x;
        prepared.ys[static_cast<std::size_t>(j)] = p.y;
    }
    prepared.stride = prepared.shiftCount + PreparedLineDirection::LANE_PADDING;
    prepared.angles.assign(static_cast<std::size_t>(prepared.stride) * COUNT, 0.0f);
    prepared.curvature.assign(static_cast<std::size_t>(prepared.stride) * COUNT, 0.0f);
    std::vector<Vector2> compared(static_cast<std::size_t>(comparedCount));
    for (int shift = 0; shift < prepared.shiftCount; ++shift) {
        // Exactly the list the reference compares from this starting point, through its own
        // functions, so the stored values are bit for bit the ones it would compute.
        for (int j = 0; j < comparedCount; ++j) {
            compared[static_cast<std::size_t>(j)] = points[static_cast<std::size_t>((shift + j) % k)];
        }
        const std::vector<float> angles = LiteralRecognizer::CalcAngles(compared);
        const std::vector<float> curvature = LiteralRecognizer::CalcCurvature(compared);
        for (int k = 0; k < COUNT; ++k) {
            const auto index = static_cast<std::size_t>(k * prepared.stride + shift);
            prepared.angles[index] = angles[static_cast<std::size_t>(k)];
            prepared.curvature[index] = curvature[static_cast<std::size_t>(k)];
        }
    }
    return prepared;
}
