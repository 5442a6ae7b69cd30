#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float OutBounce(float t) {
    // Four parabolic arcs of shrinking height: the fall and three rebounds off the end value.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EvaluateEase(Ease ease, float progress) {
    // The ends are pinned exactly: float rounding inside the curves must never leave a finished
    // tween a hair away from its end value.
    if (!(progress > 0.0f)) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    const float t = progress;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * pi)) / 2.0f;
        case Ease::InBack:
            return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((BACK_OVERSHOOT + 1.0f) * u + BACK_OVERSHOOT);
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InFlash:
            return t * t * (1.0f + std::cos(2.0f * pi * IN_FLASH_COUNT * t)) / 2.0f;
    }
    return t;
}

}  // namespace engine
