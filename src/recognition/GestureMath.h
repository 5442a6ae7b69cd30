#pragma once

#include <cmath>

#include "recognition/Vector2.h"

// The per-point arithmetic shared by the reference search and the prepared one. Both must call
// exactly these functions so that they round identically and their results agree bit for bit.
class GestureMath {
public:
    static constexpr int DIRECTION_WINDOW = 10;
    static constexpr float POSITION_SCALE = 1.4142135f;
    static constexpr float ANGLE_SCALE = 360.0f;
    static constexpr float DEGREES_PER_RADIAN = 57.29578f;

    // Direction of `d` in degrees, -180..180; a zero vector points at 0.
    static float SignedDirection(Vector2 d) {
        if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
        return std::atan2(d.y, d.x) * DEGREES_PER_RADIAN;
    }

    // Direction of `d` in degrees, 0..360.
    static float Direction(Vector2 d) { return UnsignedDegrees(SignedDirection(d)); }
    static float UnsignedDegrees(float signedDegrees) {
        if (signedDegrees < 0.0f) signedDegrees += 360.0f;
        return signedDegrees;
    }

    // The signed turn from angle `a` to angle `b` in degrees, -180..180 (exactly 180 stays +180).
    static float SignedTurn(float a, float b) {
        float d = b - a;
        d = d - std::floor(d / 360.0f) * 360.0f;
        if (d > 180.0f) d -= 360.0f;
        return d;
    }

    static float PositionTerm(Vector2 a, Vector2 b) { return (a - b).Magnitude() / POSITION_SCALE; }
    static float AngleTerm(float a1, float a2) { return std::fabs(SignedTurn(a1, a2)) / ANGLE_SCALE; }
    static float CurvatureTerm(float c1, float c2) { return std::fabs(c1 - c2) / ANGLE_SCALE; }
};
