#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <string>

#include "engine/Math.h"

struct RecognitionResult;

// What the drawing judge decided about one drawing and why: the three tests with their measures
// and thresholds. Read by the recognition explainer and the level tools.
struct PuzzleJudgement {
    enum class SizeMeasure { Diagonal, Vertical, Horizontal };
    // The test that decided a drawing: none for an accepted one; else the first that failed, in
    // the order shape (no pattern scored well enough), rival (the best match is a shape the level
    // names as a likely wrong answer), place (too few points inside the target), size.
    enum class Decider { None, Shape, Rival, Place, Size };

    bool accepted = false;
    // The recogniser matched a pattern at least at the score threshold.
    bool recognised = false;
    // The best match was one of the recogniser's rivals (`pattern` names it); never accepted.
    bool rival = false;
    // The best pattern (also for a rejected drawing when the judge explains) and its score.
    std::string pattern;
    // The matched pattern's name for players ("a circle"); empty when it has none.
    std::string friendlyName;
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
    Decider DecidedBy() const;
    static const char* MeasureName(SizeMeasure measure);

    // Measures drawn points `drawn` against `target` (both in the drawing surface's normalised
    // space; `sizePolygon` the target's diagonal) for a drawing matched by `patternName`: patterns
    // named "PatternVertical…"/"PatternI…" by height, "PatternHorizontal…" by width, others by
    // diagonal. Accepted when pos ≥ `posThreshold` and size ≥ `sizeThreshold`; `scoreThreshold`
    // and `score` are left to the caller.
    static PuzzleJudgement Measure(std::span<const engine::Vector2> drawn, std::span<const engine::Vector2> target,
                                   float sizePolygon, const std::string& patternName, float posThreshold,
                                   float sizeThreshold);

    // Judges what the drawing surface delivered: `result` is the recogniser's match (or the
    // shared empty result when nothing scored at least `scoreThreshold`); `explained`, for an
    // empty result, the best match found again for the explanation (or null). Accepted only for
    // a match of an own pattern whose drawing passes both measures; the measures are taken in
    // every case (by the explained or rival pattern's name where there is one).
    static PuzzleJudgement Judge(const std::shared_ptr<const RecognitionResult>& result, const RecognitionResult* explained,
                                 std::span<const engine::Vector2> drawn, std::span<const engine::Vector2> target,
                                 float sizePolygon, float scoreThreshold, float posThreshold, float sizeThreshold);
};
