#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>

#include "engine/Math.h"

// What the drawing judge decided about one drawing and why: the three tests with their measures
// and thresholds. Read by the recognition explainer and the level tools.
struct PuzzleJudgement {
    enum class SizeMeasure { Diagonal, Vertical, Horizontal };

    bool accepted = false;
    // The recogniser matched a pattern at least at the score threshold.
    bool recognised = false;
    // The best pattern (also for a rejected drawing when the judge explains) and its score.
    std::string pattern;
    float score = 0;
    float scoreThreshold = 0;
    // Share of drawn points inside the target; 0 for a drawing without points.
    float pos = 0;
    float posThreshold = 0;
    // Drawing size relative to the target by `sizeMeasure`, against ScoreSize × MultiScoreSize;
    // 0 against a target without extent. Never NaN or infinite.
    float size = 0;
    float sizeThreshold = 0;
    SizeMeasure sizeMeasure = SizeMeasure::Diagonal;
    // What the two shares were made of: drawn points inside the target and in all, and the
    // drawing's own extent by `sizeMeasure` (before dividing by the target's).
    std::size_t insideCount = 0;
    std::size_t pointCount = 0;
    float drawnSize = 0;

    bool PosPassed() const { return pos >= posThreshold; }
    bool SizePassed() const { return size >= sizeThreshold; }
    static const char* MeasureName(SizeMeasure measure);

    // Measures drawn points `drawn` against `target` (both in the drawing surface's normalised
    // space; `sizePolygon` the target's diagonal) for a drawing matched by `patternName`: patterns
    // named "PatternVertical…"/"PatternI…" by height, "PatternHorizontal…" by width, others by
    // diagonal. Accepted when pos ≥ `posThreshold` and size ≥ `sizeThreshold`; `scoreThreshold`
    // and `score` are left to the caller.
    static PuzzleJudgement Measure(std::span<const engine::Vector2> drawn, std::span<const engine::Vector2> target,
                                   float sizePolygon, const std::string& patternName, float posThreshold,
                                   float sizeThreshold);
};
