#pragma once

namespace engine {

// How a tween's progress through one loop (0..1 of its duration) maps to the share of the change
// applied. Every ease starts at exactly 0 and ends at exactly 1, so a finished tween lands on its
// end value; in-back dips below 0 on the way, out-bounce touches 1 several times before it stays.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    // Blinks in: a quadratic build-up whose light goes out and back on IN_FLASH_COUNT times.
    InFlash,
};

// The ease a tween gets unless it asks for another.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// Flashes of `Ease::InFlash`; the last one ends at full strength.
inline constexpr int IN_FLASH_COUNT = 2;
// Overshoot of the back eases (about a 10 % dip below the start for in-back).
inline constexpr float BACK_OVERSHOOT = 1.70158f;

// `progress` is clamped to 0..1.
float EvaluateEase(Ease ease, float progress);

}  // namespace engine
