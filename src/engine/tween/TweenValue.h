#pragma once

#include <cmath>
#include <concepts>

#include "engine/Math.h"

namespace engine {

// The value types a tween can drive, and how each blends from a start to an end value.
// `share` is the eased progress; it may leave 0..1 (in-back, out-back), and the blend
// extrapolates then, as a springy move should.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Blend(float from, float to, float share) { return from + (to - from) * share; }
};

template <>
struct TweenValue<int> {
    // Counters show whole numbers: the blend rounds to the nearest one.
    static int Blend(int from, int to, float share) {
        const double exact = from + (static_cast<double>(to) - from) * share;
        return static_cast<int>(std::lround(exact));
    }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 Blend(Vector2 from, Vector2 to, float share) { return from + (to - from) * share; }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 Blend(Vector3 from, Vector3 to, float share) { return from + (to - from) * share; }
};

template <>
struct TweenValue<Color> {
    static Color Blend(Color from, Color to, float share) { return Color::Lerp(from, to, share); }
};

// A type a tween can drive.
template <class T>
concept Tweenable = requires(T from, T to, float share) {
    { TweenValue<T>::Blend(from, to, share) } -> std::same_as<T>;
};

}  // namespace engine
