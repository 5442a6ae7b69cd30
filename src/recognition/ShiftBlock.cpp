#include "recognition/ShiftBlock.h"

#include "recognition/GestureMath.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int COUNT = PreparedLineDirection::COUNT;
constexpr int CHECK_EVERY = 8;

// Curvature and angle distances of one surviving lane, exactly as the scalar comparison adds them.
std::optional<Score> Finish(const PreparedDrawingLine& drawn, const PreparedLineDirection& pattern, int shift,
                            float position, float atMost, float below) {
    const float* c2 = pattern.CurvatureAt(shift);
    float curvature = 0.0f;
    for (int k = GestureMath::DIRECTION_WINDOW; k <= pattern.curvatureLast; ++k) {
        curvature += GestureMath::CurvatureTerm(drawn.curvature[static_cast<std::size_t>(k)], c2[k]);
    }
    const float bound = Score{position, curvature, 0.0f}.score();
    if (bound <= atMost || bound < below) return std::nullopt;
    const float* a2 = pattern.AnglesAt(shift);
    float angle = 0.0f;
    for (int k = 0; k < COUNT; ++k) angle += GestureMath::AngleTerm(drawn.angles[static_cast<std::size_t>(k)], a2[k]);
    return Score{position, curvature, angle};
}

}  // namespace

#if defined(__SSE2__)

bool ShiftBlock::Available() { return true; }

namespace {

// Score::score() of (position, 0, 0) in every lane, same operations in the same order.
__m128 PositionOnlyScore(__m128 position) {
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    __m128 term = _mm_sub_ps(one, _mm_div_ps(position, _mm_set1_ps(50.0f)));
    term = _mm_min_ps(_mm_max_ps(term, zero), one);
    __m128 total = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(4.0f), term), one), one);
    total = _mm_div_ps(total, _mm_set1_ps(6.0f));
    return _mm_min_ps(_mm_max_ps(total, zero), one);
}

inline __m128 PositionTerms(const PreparedDrawingLine& drawn, const float* qx, const float* qy, int k) {
    const auto index = static_cast<std::size_t>(k);
    const __m128 dx = _mm_sub_ps(_mm_set1_ps(drawn.xs[index]), _mm_loadu_ps(qx + k));
    const __m128 dy = _mm_sub_ps(_mm_set1_ps(drawn.ys[index]), _mm_loadu_ps(qy + k));
    const __m128 length = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)));
    return _mm_div_ps(length, _mm_set1_ps(GestureMath::POSITION_SCALE));
}

}  // namespace

std::array<std::optional<Score>, ShiftBlock::LANES> ShiftBlock::Compare(const PreparedDrawingLine& drawn,
                                                                      const PreparedLineDirection& pattern,
                                                                      int first, int count, float atMost,
                                                                      float below) {
    std::array<std::optional<Score>, LANES> results;
    const float* qx = pattern.xs.data() + first;
    const float* qy = pattern.ys.data() + first;
    const __m128 atMostV = _mm_set1_ps(atMost);
    const __m128 belowV = _mm_set1_ps(below);
    int alive = (1 << count) - 1;
    __m128 position = _mm_setzero_ps();
    int k = 0;
    for (; k + CHECK_EVERY <= COUNT; k += CHECK_EVERY) {
        for (int i = k; i < k + CHECK_EVERY; ++i) position = _mm_add_ps(position, PositionTerms(drawn, qx, qy, i));
        const __m128 bound = PositionOnlyScore(position);
        const __m128 excluded = _mm_or_ps(_mm_cmple_ps(bound, atMostV), _mm_cmplt_ps(bound, belowV));
        alive &= ~_mm_movemask_ps(excluded);
        if (alive == 0) return results;
    }
    for (; k < COUNT; ++k) position = _mm_add_ps(position, PositionTerms(drawn, qx, qy, k));
    alignas(16) float positions[LANES];
    _mm_store_ps(positions, position);
    for (int lane = 0; lane < count; ++lane) {
        if (alive & (1 << lane)) {
            results[static_cast<std::size_t>(lane)] = Finish(drawn, pattern, first + lane, positions[lane], atMost, below);
        }
    }
    return results;
}

#else

bool ShiftBlock::Available() { return false; }

std::array<std::optional<Score>, ShiftBlock::LANES> ShiftBlock::Compare(const PreparedDrawingLine&,
                                                                      const PreparedLineDirection&, int, int, float,
                                                                      float) {
    return {};
}

#endif
