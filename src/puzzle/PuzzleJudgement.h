#pragma once

#include <limits>
#include <string>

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
    // Share of drawn points inside the target; NaN for a drawing without points.
    float pos = std::numeric_limits<float>::quiet_NaN();
    float posThreshold = 0;
    // Drawing size relative to the target by `sizeMeasure`, against ScoreSize × MultiScoreSize.
    float size = std::numeric_limits<float>::quiet_NaN();
    float sizeThreshold = 0;
    SizeMeasure sizeMeasure = SizeMeasure::Diagonal;

    bool PosPassed() const { return pos >= posThreshold; }
    bool SizePassed() const { return size >= sizeThreshold; }
    static const char* MeasureName(SizeMeasure measure);
};
