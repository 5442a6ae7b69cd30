#pragma once

#include <vector>

#include "recognition/GestureData.h"
#include "engine/Math.h"

// Brings a drawing or a pattern's shape into the canonical form that scoring compares: closed
// lines get their closing point, the whole drawing is optionally scaled into the unit square by
// its bounding square, and every line is resampled to DETAIL + 1 evenly spaced points. Every
// step returns new data and leaves its input untouched. Each line needs at least one point and
// CalcRect at least one line; otherwise these throw std::out_of_range.
class GestureNormalizer {
public:
    static constexpr int DETAIL = 100;
    static constexpr float CLOSING_FRACTION = 0.99f;

    // How a resampled point finds its segment. Search looks from the path's start for every
    // sample; Sweep resumes where the previous sample matched. Samples only move forward, so the
    // first matching segment never lies before the previous one and both give identical points;
    // Sweep just skips the comparisons that cannot match.
    enum class Segments { Search, Sweep };

    static GestureData NormalizeData(const GestureData& data, bool normalizeScale,
                                     Segments segments = Segments::Search);
    static GestureData NormalizeClosedLines(const GestureData& data);
    static GestureData NormalizeScale(const GestureData& data);
    static engine::Rect CalcRect(const GestureData& data);
    static GestureData NormalizeDistribution(const GestureData& data, int n, Segments segments = Segments::Search);
    static std::vector<Vector2> NormalizeDistribution(const std::vector<Vector2>& path, int n,
                                                      Segments segments = Segments::Search);
    // `from` is the first segment index examined (0 for the plain search); `matched`, when given,
    // receives the index of the segment used, or stays unchanged on the end-point fallback.
    static Vector2 FindByNormalized(const std::vector<Vector2>& vs, const std::vector<float>& ts, float t,
                                    std::size_t from = 0, std::size_t* matched = nullptr);

    // True when the drawing has at least one line, every line has a point and every coordinate
    // is finite: only such drawings and shapes are normalised and scored.
    static bool IsWellFormed(const GestureData& data);
};
