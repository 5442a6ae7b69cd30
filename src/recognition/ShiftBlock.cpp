/*
 * Compares a drawn line with up to four neighbouring starting points of a closed pattern line, one
 * per SSE lane. Position distances are summed first, then curvature, then angles, and between
 * these stages lanes whose best possible score is too low are dropped. The work ends early once no
 * lane is left. Builds without SSE2 get a stub that reports itself unavailable.
 */
#include "recognition/ShiftBlock.h"

#include "recognition/GestureMath.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// One switch for the whole process; it affects what Available reports, while Compare does not look
// at it.
bool ShiftBlock::_enabled = true;

void ShiftBlock::SetEnabled(bool enabled) { _enabled = enabled; }

#if defined(__SSE2__)

bool ShiftBlock::Available() { return _enabled; }

namespace {

constexpr int COUNT = PreparedLineDirection::COUNT;
constexpr int CHECK_EVERY = 8;

// Every helper below performs, lane by lane, exactly the IEEE operations of its scalar
// counterpart in Score and GestureMath, in the same order; only the sign of a zero may differ
// where the scalar result is then compared or made absolute, which hides it.

__m128 Clamp01(__m128 v) { return _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f)); }

// In Clamp01 the value is the first operand of max, which yields the second operand on NaN. A NaN
// distance thus becomes 0, as in the scalar clamp.
__m128 DistanceTerm(__m128 distance) {
    return Clamp01(_mm_sub_ps(_mm_set1_ps(1.0f), _mm_div_ps(distance, _mm_set1_ps(50.0f))));
}

// Score::score() of (position, curvature, 0).
__m128 ScoreBound(__m128 position, __m128 curvature) {
    // The angle term is taken as 1, its highest value, so the real score cannot exceed this bound.
    // Position 10 and curvature 0 give (3.2 + 1 + 1) / 6, about 0.867.
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 weighted = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(4.0f), DistanceTerm(position)), DistanceTerm(curvature));
    return Clamp01(_mm_div_ps(_mm_add_ps(weighted, one), _mm_set1_ps(6.0f)));
}

__m128 Abs(__m128 v) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), v); }

// std::floor, exact for every float: values of 2^23 and more (and NaN) are already whole.
__m128 Floor(__m128 x) {
    const __m128 sign = _mm_set1_ps(-0.0f);
    // Conversion to a 32-bit integer fails for large values, so this mask later picks the
    // untouched input for them.
    const __m128 small = _mm_cmplt_ps(_mm_andnot_ps(sign, x), _mm_set1_ps(8388608.0f));
    __m128 t = _mm_cvtepi32_ps(_mm_cvttps_epi32(x));
    // Conversion cuts towards zero, which is one too high for negative fractions: -1.5 becomes -1,
    // and since -1 > -1.5 it is lowered to -2.
    t = _mm_sub_ps(t, _mm_and_ps(_mm_cmpgt_ps(t, x), _mm_set1_ps(1.0f)));
    t = _mm_or_ps(t, _mm_and_ps(x, sign));  // floor(-0) is -0
    return _mm_or_ps(_mm_and_ps(small, t), _mm_andnot_ps(small, x));
}

// GestureMath::AngleTerm: |signed turn from a to b| / 360.
__m128 AngleTerm(__m128 a, __m128 b) {
    const __m128 full = _mm_set1_ps(360.0f);
    __m128 d = _mm_sub_ps(b, a);
    // Wraps the difference into one turn, then the next step takes the short way round. From 350
    // to 10, -340 becomes 20; from 10 to 350, 340 becomes -20, so both count as 20 degrees.
    d = _mm_sub_ps(d, _mm_mul_ps(Floor(_mm_div_ps(d, full)), full));
    d = _mm_sub_ps(d, _mm_and_ps(_mm_cmpgt_ps(d, _mm_set1_ps(180.0f)), full));
    return _mm_div_ps(Abs(d), _mm_set1_ps(GestureMath::ANGLE_SCALE));
}

__m128 CurvatureTerm(__m128 c1, __m128 c2) {
    return _mm_div_ps(Abs(_mm_sub_ps(c1, c2)), _mm_set1_ps(GestureMath::ANGLE_SCALE));
}

inline __m128 PositionTerms(const PreparedDrawingLine& drawn, const float* qx, const float* qy, int k) {
    const auto index = static_cast<std::size_t>(k);
    // One drawn point is set against four adjacent stored points: lane n reads point k of the
    // comparison that starts n places later.
    const __m128 dx = _mm_sub_ps(_mm_set1_ps(drawn.xs[index]), _mm_loadu_ps(qx + k));
    const __m128 dy = _mm_sub_ps(_mm_set1_ps(drawn.ys[index]), _mm_loadu_ps(qy + k));
    const __m128 length = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)));
    return _mm_div_ps(length, _mm_set1_ps(GestureMath::POSITION_SCALE));
}

// Sets one bit per lane to drop. A bound equal to `atMost` is dropped, but one equal to `below` is
// kept.
int Excluded(__m128 bound, __m128 atMost, __m128 below) {
    return _mm_movemask_ps(_mm_or_ps(_mm_cmple_ps(bound, atMost), _mm_cmplt_ps(bound, below)));
}

}  // namespace

// `count` must be 1 to LANES. Four values are loaded even for a smaller count, and the pattern's
// padding keeps those reads inside its arrays.
std::array<std::optional<Score>, ShiftBlock::LANES> ShiftBlock::Compare(const PreparedDrawingLine& drawn,
                                                                      const PreparedLineDirection& pattern,
                                                                      int first, int count, float atMost,
                                                                      float below) {
    std::array<std::optional<Score>, LANES> results;
    const float* qx = pattern.xs.data() + first;
    const float* qy = pattern.ys.data() + first;
    const __m128 atMostV = _mm_set1_ps(atMost);
    const __m128 belowV = _mm_set1_ps(below);
    // One bit per requested lane: a count of 3 gives binary 111, so the fourth lane is ignored
    // throughout.
    int alive = (1 << count) - 1;

    __m128 position = _mm_setzero_ps();
    int k = 0;
    for (; k + CHECK_EVERY <= COUNT; k += CHECK_EVERY) {
        for (int i = k; i < k + CHECK_EVERY; ++i) position = _mm_add_ps(position, PositionTerms(drawn, qx, qy, i));
        // Position terms are not negative, so the sum can only grow and the bound only fall; a
        // lane dropped on a partial sum could not have recovered.
        alive &= ~Excluded(ScoreBound(position, _mm_setzero_ps()), atMostV, belowV);
        if (alive == 0) return results;
    }
    for (; k < COUNT; ++k) position = _mm_add_ps(position, PositionTerms(drawn, qx, qy, k));

    // Terms outside the turning range are |0 - 0| / 360 on both sides and add nothing.
    __m128 curvature = _mm_setzero_ps();
    for (int i = GestureMath::DIRECTION_WINDOW; i <= pattern.curvatureLast; ++i) {
        const __m128 c1 = _mm_set1_ps(drawn.curvature[static_cast<std::size_t>(i)]);
        curvature = _mm_add_ps(curvature, CurvatureTerm(c1, _mm_loadu_ps(pattern.CurvatureColumn(i, first))));
    }
    alive &= ~Excluded(ScoreBound(position, curvature), atMostV, belowV);
    if (alive == 0) return results;

    __m128 angle = _mm_setzero_ps();
    for (int i = 0; i < COUNT; ++i) {
        const __m128 a1 = _mm_set1_ps(drawn.angles[static_cast<std::size_t>(i)]);
        angle = _mm_add_ps(angle, AngleTerm(a1, _mm_loadu_ps(pattern.AngleColumn(i, first))));
    }

    // The aligned store instruction requires 16-byte alignment.
    alignas(16) float positions[LANES], curvatures[LANES], angles[LANES];
    _mm_store_ps(positions, position);
    _mm_store_ps(curvatures, curvature);
    _mm_store_ps(angles, angle);
    for (int lane = 0; lane < count; ++lane) {
        // Angles are not used for dropping, so a returned score may still be at or below `atMost`;
        // the caller has to compare it.
        if (alive & (1 << lane)) results[static_cast<std::size_t>(lane)] = Score{positions[lane], curvatures[lane], angles[lane]};
    }
    return results;
}

#else

bool ShiftBlock::Available() { return false; }

// Empty lanes normally mean "ruled out", so callers must consult Available before relying on this
// result.
std::array<std::optional<Score>, ShiftBlock::LANES> ShiftBlock::Compare(const PreparedDrawingLine&,
                                                                      const PreparedLineDirection&, int, int, float,
                                                                      float) {
    return {};
}

#endif
