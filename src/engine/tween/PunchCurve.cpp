/*
 * Turns a punch's progress into a signed multiplier by easing between successive turning points,
 * whose number is fixed at construction.
 */
#include "engine/tween/PunchCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {

PunchCurve::PunchCurve(float duration, int vibrato, float elasticity)
    : _swings(std::max(1, static_cast<int>(std::lround(std::max(0.0f, duration) * std::max(0, vibrato))))),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

float PunchCurve::Extreme(int index) const {
    // Index 0 is the rest before the kick, 1.._swings the swings, _swings + 1 the rest after.
    if (index <= 0 || index > _swings) return 0.0f;
    const int swing = index - 1;
    const float size = 1.0f - static_cast<float>(swing) / static_cast<float>(_swings);
    // With 3 swings and elasticity 0.5 the extremes run 0, 1, -1/3, 1/3, 0.
    return swing % 2 == 0 ? size : -size * _elasticity;
}

float PunchCurve::Offset(float share) const {
    // The negated test also sends NaN to rest.
    if (!(share > 0.0f) || share >= 1.0f) return 0.0f;
    const int legs = _swings + 1;
    const float scaled = share * static_cast<float>(legs);
    // Rounding can lift a share just below 1 to `legs` itself; the cap keeps it on the last leg.
    const int leg = std::min(legs - 1, static_cast<int>(scaled));
    const float within = scaled - static_cast<float>(leg);
    const float from = Extreme(leg);
    const float to = Extreme(leg + 1);
    const float eased = EvaluateEase(leg == 0 ? Ease::OutSine : Ease::InOutSine, within);
    return from + (to - from) * eased;
}

}  // namespace engine
