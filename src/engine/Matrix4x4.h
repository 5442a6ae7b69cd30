#pragma once

#include "engine/Math.h"

namespace engine {

// An affine transform of 3-D space (the last row is always 0 0 0 1, so it is not stored).
// UI transforms compose translation, rotation by Euler angles and scale; the graphics are flat,
// so a world point of a UI node is the first two rows applied to (x, y, 0).
struct Matrix4x4 {
    // m[row][column]; column 3 is the translation.
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static constexpr Matrix4x4 Identity() { return {}; }
    // Translation × rotation (Euler degrees: z first, then x, then y) × scale.
    static Matrix4x4 TRS(Vector3 translation, Vector3 eulerDegrees, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // The inverse; a degenerate matrix (a zero scale) yields the zero matrix, so points collapse
    // to the origin instead of turning into NaN.
    Matrix4x4 Inverse() const;
    constexpr Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace engine
