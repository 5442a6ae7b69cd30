/*
 * Builds, combines and inverts affine transforms stored as three rows of four. Points are column
 * vectors, so in a product the right-hand matrix acts first. Each operation fills a fresh matrix
 * and leaves its operands unchanged, and the unstored last row is worked into the formulas by
 * hand.
 */
#include "engine/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Vector3 euler, Vector3 s) {
    constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
    // These are the cosine and sine of zero, so an axis that is skipped below contributes no
    // rotation.
    float cx = 1, sx = 0, cy = 1, sy = 0, cz = 1, sz = 0;
    // Flat UI mostly rotates about z only or mirrors by y = 180; skip the trigonometry otherwise.
    if (euler.x != 0) { cx = std::cos(euler.x * DEG); sx = std::sin(euler.x * DEG); }
    if (euler.y != 0) { cy = std::cos(euler.y * DEG); sy = std::sin(euler.y * DEG); }
    if (euler.z != 0) { cz = std::cos(euler.z * DEG); sz = std::sin(euler.z * DEG); }
    // R = Ry * Rx * Rz
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Matrix4x4 r;
    // Scale is applied before rotation, so each factor multiplies a whole column: s.x the first,
    // s.y the second, s.z the third. With z = 90 and s.x = 2, the point (1, 0, 0) lands at (0, 2,
    // 0) plus the translation.
    r.m[0][0] = r00 * s.x; r.m[0][1] = r01 * s.y; r.m[0][2] = r02 * s.z; r.m[0][3] = t.x;
    r.m[1][0] = r10 * s.x; r.m[1][1] = r11 * s.y; r.m[1][2] = r12 * s.z; r.m[1][3] = t.y;
    r.m[2][0] = r20 * s.x; r.m[2][1] = r21 * s.y; r.m[2][2] = r22 * s.z; r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            // The other matrix's missing last row is 0 0 0 1, so this matrix's own translation
            // enters only the last column.
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    // Cofactors of the first row; they give the determinant and, divided by it, the first column
    // of the inverse.
    const float c00 = e * i - f * h, c01 = -(d * i - f * g), c02 = d * h - e * g;
    const float det = a * c00 + b * c01 + c * c02;
    Matrix4x4 r;
    if (det == 0 || !std::isfinite(det)) {
        for (auto& row : r.m) for (float& v : row) v = 0;
        return r;
    }
    const float inv = 1.0f / det;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = -(b * i - c * h) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = -(a * f - c * d) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    const Vector3 t = Translation();
    for (int row = 0; row < 3; ++row) {
        // Undoing the move comes before undoing rotation and scale, so the new translation is the
        // old one through the inverted 3×3 part, negated. For scale 2 and translation 10 on x, the
        // inverse has scale 0.5 and translation -5, which takes 10 back to 0.
        r.m[row][3] = -(r.m[row][0] * t.x + r.m[row][1] * t.y + r.m[row][2] * t.z);
    }
    return r;
}

}  // namespace engine
