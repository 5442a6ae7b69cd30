#pragma once

#include <memory>
#include <vector>

#include "recognition/GestureData.h"
#include "recognition/GestureNormalizer.h"
#include "recognition/GesturePattern.h"

// One pattern line seen in one direction, with everything a comparison needs of it for every
// starting point, laid out so that a comparison reads straight runs of floats.
struct PreparedLineDirection {
    static constexpr int COUNT = GestureNormalizer::DETAIL + 1;
    static constexpr int LANE_PADDING = 3;

    // 1 for an open line; the number of points of a closed one, every one a possible start.
    int shiftCount = 1;
    // The last index whose turning value can be non-zero; later terms are zero on both sides.
    int curvatureLast = 0;
    // Point j of the comparison that starts at `shift` is (xs[shift + j], ys[shift + j]): a closed
    // line is stored twice over so that every rotation is one contiguous run. LANE_PADDING more
    // values follow, so that several starting points can be read side by side past the last one.
    std::vector<float> xs;
    std::vector<float> ys;
    // Local directions and turning of the line as compared from each start, stored point-major
    // (value k of every start side by side, `stride` apart) so that consecutive starts are
    // read together; LANE_PADDING zero columns follow the last start.
    int stride = 1 + LANE_PADDING;
    std::vector<float> angles;
    std::vector<float> curvature;

    float Angle(int k, int shift) const { return angles[Index(k, shift)]; }
    float Curvature(int k, int shift) const { return curvature[Index(k, shift)]; }
    const float* AngleColumn(int k, int shift) const { return angles.data() + Index(k, shift); }
    const float* CurvatureColumn(int k, int shift) const { return curvature.data() + Index(k, shift); }

private:
    std::size_t Index(int k, int shift) const { return static_cast<std::size_t>(k * stride + shift); }
};

struct PreparedLine {
    PreparedLineDirection forward;
    PreparedLineDirection reversed;  // only filled when the pattern is compared both ways
};

// A pattern's normalised shape and the per-line comparison data, built once and rebuilt only
// when the pattern, its shape or the scaling choice changes.
class PreparedPattern {
public:
    PreparedPattern(std::shared_ptr<const GesturePattern> pattern, bool normalizeScale);

    // True when this was built from `pattern` as it is now, with the same scaling choice.
    bool IsCurrent(const std::shared_ptr<GesturePattern>& pattern, bool normalizeScale) const;

    const std::shared_ptr<const GesturePattern>& Pattern() const { return _pattern; }
    const std::vector<PreparedLine>& Lines() const { return _lines; }
    bool UseLinesOrder() const { return _useLinesOrder; }
    bool UseLinesDirections() const { return _useLinesDirections; }

private:
    static PreparedLineDirection Prepare(const std::vector<Vector2>& points, bool closed);

    std::shared_ptr<const GesturePattern> _pattern;
    bool _normalizeScale;
    // A copy of what the preparation was made from, to notice edits made in place.
    std::vector<GestureLine> _source;
    bool _useLinesOrder;
    bool _useLinesDirections;
    std::vector<PreparedLine> _lines;
};
