#pragma once

#include <vector>

// The three distances between a drawing and a pattern, and the 0..1 score derived from them.
// Comparisons between scores compare that derived score, never the distances.
struct Score {
    float positionDistance = 0.0f;
    float curvatureDistance = 0.0f;
    float angleDistance = 0.0f;

    // clamp((4 × position term + curvature term + angle term) / 6), each term clamp(1 − d / 50),
    // in single precision and in exactly that order: levels are tuned to these values.
    float score() const;

    // The component-wise mean, summed in the given order and then divided by the count.
    static Score Mean(const std::vector<const Score*>& scores);

    static Score MaxDistance();
    void InitMax();

    friend bool operator>(const Score& a, const Score& b) { return a.score() > b.score(); }
    friend bool operator<(const Score& a, const Score& b) { return a.score() < b.score(); }
    friend bool operator>=(const Score& a, const Score& b) { return a.score() >= b.score(); }
    friend bool operator<=(const Score& a, const Score& b) { return a.score() <= b.score(); }
};
