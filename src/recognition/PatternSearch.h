#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "recognition/PreparedDrawing.h"
#include "recognition/PreparedPattern.h"
#include "recognition/RecognitionResult.h"
#include "recognition/Score.h"

// The production search over prepared patterns. It returns exactly what the reference search
// returns (pattern, three distances, score) and gets there with less work:
// - pattern data is prepared once (PreparedPattern), drawing data once per recognition;
// - a line pair is scored once per pattern, not once per line order that contains it;
// - a comparison stops as soon as its partial distances prove it cannot be chosen. Distances
//   only grow as terms are added and the score only falls as distances grow, so the score of
//   partial sums bounds the final one from above; a comparison is dropped only when that bound
//   cannot beat a result that wins over it under the reference's tie rules anyway.
class PatternSearch {
public:
    static std::shared_ptr<RecognitionResult> Search(const PreparedDrawing& drawing,
                                                     const std::vector<const PreparedPattern*>& patterns);

    // What may be dropped: a comparison whose score bound is at most `atMost` loses to an
    // earlier one it ties at best, one below `below` loses to a known better one.
    struct Bounds {
        float atMost = -1.0f;
        float below = -1.0f;
        bool Excludes(float bound) const { return bound <= atMost || bound < below; }
    };

    // One comparison from starting point `shift`; nothing when `bounds` exclude it.
    static std::optional<Score> Compare(const PreparedDrawingLine& drawn, const PreparedLineDirection& pattern,
                                        int shift, Bounds bounds);
    // The best starting point of one direction, first one on ties.
    static std::optional<Score> BestShift(const PreparedDrawingLine& drawn, const PreparedLineDirection& pattern,
                                          Bounds bounds);
    // The score a pattern line contributes: the better direction, the reversed one on ties.
    static std::optional<Score> LineScore(const PreparedDrawingLine& drawn, const PreparedLine& pattern,
                                          bool useLinesDirections, Bounds bounds);

private:
    static float SeedScore(const PreparedDrawing& drawing, const std::vector<const PreparedPattern*>& patterns);
};
