/*
 * Turns three distances into one score from 0 to 1, and builds mean and worst-case distances.
 */
#include "recognition/Score.h"

#include <limits>

namespace {

// A distance that is not a number (from broken input) must not produce a score outside 0..1,
// so it reads as the worst value.
float Clamp01(float value) {
    // Negated because every comparison with NaN is false; `value < 0` would let NaN through.
    if (!(value >= 0.0f)) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

constexpr float DISTANCE_RANGE = 50.0f;

}  // namespace

// Distances 10, 25 and 0 give terms 0.8, 0.5 and 1, so the score is (3.2 + 0.5 + 1) / 6, about
// 0.783.
float Score::score() const {
    const float position = Clamp01(1.0f - positionDistance / DISTANCE_RANGE);
    const float curvature = Clamp01(1.0f - curvatureDistance / DISTANCE_RANGE);
    const float angle = Clamp01(1.0f - angleDistance / DISTANCE_RANGE);
    return Clamp01((4.0f * position + curvature + angle) / 6.0f);
}

Score Score::Mean(const std::vector<const Score*>& scores) {
    Score mean;
    for (const Score* s : scores) {
        mean.positionDistance += s->positionDistance;
        mean.curvatureDistance += s->curvatureDistance;
        mean.angleDistance += s->angleDistance;
    }
    // An empty list divides 0 by 0; the resulting NaN distances score 0.
    const float count = static_cast<float>(scores.size());
    mean.positionDistance /= count;
    mean.curvatureDistance /= count;
    mean.angleDistance /= count;
    return mean;
}

Score Score::MaxDistance() {
    Score max;
    max.InitMax();
    return max;
}

void Score::InitMax() {
    constexpr float LARGEST = std::numeric_limits<float>::max();
    positionDistance = LARGEST;
    curvatureDistance = LARGEST;
    angleDistance = LARGEST;
}
