#pragma once

#include <cmath>

// A point or offset of the drawing plane, in single precision like every coordinate the
// recogniser touches: results must not depend on how a compiler widens intermediates.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(float f, Vector2 v) { return {f * v.x, f * v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float f) { return {v.x * f, v.y * f}; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
};
