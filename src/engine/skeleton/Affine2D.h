#pragma once

#include <cmath>
#include <numbers>

#include "engine/Math.h"

namespace engine {

// A 2-D affine transform [a c tx; b d ty]: where a bone's axes and origin lie in its parent's space.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translation × rotation (degrees, counter-clockwise with y up) × scale.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
    }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 Origin() const { return {tx, ty}; }
    // Direction of the transformed x axis, in degrees.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
};

}  // namespace engine
