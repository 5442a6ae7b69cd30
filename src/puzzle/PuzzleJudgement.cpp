/*
 * Turns a recogniser result and the drawn points into a verdict with its reasons. Judge chooses
 * which match to describe and passes its pattern name to Measure, which computes the place and
 * size shares and accepts on those two alone. Judge then adds the shape outcome and narrows that
 * acceptance. DecidedBy derives the deciding test from the finished flags and shares.
 */
#include "puzzle/PuzzleJudgement.h"

#include <cmath>

#include "puzzle/MyFunc.h"
#include "recognition/RecognitionResult.h"

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// `part` / `whole`, or 0 where there is no whole to measure against (a target without extent, a
// drawing without points): a share is always a number, and 0 never passes a threshold above 0.
float Share(float part, float whole) {
    // A NaN `whole` fails this comparison and gives 0; the check below catches a quotient that
    // overflowed or a `part` that was not finite.
    const float share = whole > 0 ? part / whole : 0.0f;
    return std::isfinite(share) ? share : 0.0f;
}

}  // namespace

// Rival is asked before recognised because Judge leaves `recognised` false for a rival; the other
// way round, every rival would be reported as Shape.
PuzzleJudgement::Decider PuzzleJudgement::DecidedBy() const {
    if (accepted) return Decider::None;
    if (rival) return Decider::Rival;
    if (!recognised) return Decider::Shape;
    if (!PosPassed()) return Decider::Place;
    if (!SizePassed()) return Decider::Size;
    // Not accepted, yet every test passed: only a judgement made by hand gets here.
    return Decider::Shape;
}

PuzzleJudgement PuzzleJudgement::Judge(const std::shared_ptr<const RecognitionResult>& result,
                                       const RecognitionResult* explained, std::span<const engine::Vector2> drawn,
                                       std::span<const engine::Vector2> target, float sizePolygon, float scoreThreshold,
                                       float posThreshold, float sizeThreshold) {
    const bool empty = !result || RecognitionResult::IsEmpty(result) || !result->gesture;
    // A real match takes precedence, and `explained` is consulted only when there is none. It
    // supplies name and score for the report but cannot lead to acceptance.
    const RecognitionResult* match = empty ? explained : result.get();
    const bool hasPattern = match != nullptr && match->gesture != nullptr;
    PuzzleJudgement judgement =
        Measure(drawn, target, sizePolygon, hasPattern ? match->gesture->name : "", posThreshold, sizeThreshold);
    judgement.scoreThreshold = scoreThreshold;
    judgement.score = hasPattern ? match->score.score() : 0.0f;
    if (hasPattern) judgement.friendlyName = match->gesture->friendlyName;
    // A rival found only through `explained` scored too low to count as a match, so it is reported
    // as a failed shape instead.
    judgement.rival = hasPattern && match->rival && !empty;
    judgement.recognised = !empty && !judgement.rival;
    // Measure has already set `accepted` from place and size, so this only ever turns it off: a
    // rival drawn in the right place and size ends up rejected.
    judgement.accepted = judgement.recognised && judgement.accepted;
    return judgement;
}

// Diagonal leaves the switch and shares the final return, so the function returns a literal for
// any value.
const char* PuzzleJudgement::MeasureName(SizeMeasure measure) {
    switch (measure) {
        case SizeMeasure::Vertical: return "height";
        case SizeMeasure::Horizontal: return "width";
        case SizeMeasure::Diagonal: break;
    }
    return "diagonal";
}

PuzzleJudgement PuzzleJudgement::Measure(std::span<const engine::Vector2> drawn, std::span<const engine::Vector2> target,
                                         float sizePolygon, const std::string& patternName, float posThreshold,
                                         float sizeThreshold) {
    PuzzleJudgement judgement;
    judgement.pattern = patternName;
    judgement.posThreshold = posThreshold;
    judgement.sizeThreshold = sizeThreshold;
    for (const engine::Vector2& point : drawn) {
        // With 13 of 20 points inside, the share below is 0.65.
        if (MyFunc::ContainsPoint(target, point)) ++judgement.insideCount;
    }
    judgement.pointCount = drawn.size();
    judgement.pos = Share(static_cast<float>(judgement.insideCount), static_cast<float>(judgement.pointCount));

    // The name is searched anywhere and with case, so "PatternI" also matches longer names that
    // begin with it. Vertical is tested first and wins if a name holds both markers.
    if (Contains(patternName, "PatternVertical") || Contains(patternName, "PatternI")) {
        judgement.sizeMeasure = SizeMeasure::Vertical;
        judgement.drawnSize = MyFunc::GetSizeLine(drawn, true);
        // A drawing 0.3 high against a target 0.6 high gives 0.5. There is no upper limit: one
        // twice the target's height gives 2 and still passes.
        judgement.size = Share(judgement.drawnSize, MyFunc::GetSizeLine(target, true));
    } else if (Contains(patternName, "PatternHorizontal")) {
        judgement.sizeMeasure = SizeMeasure::Horizontal;
        judgement.drawnSize = MyFunc::GetSizeLine(drawn, false);
        judgement.size = Share(judgement.drawnSize, MyFunc::GetSizeLine(target, false));
    } else {
        judgement.sizeMeasure = SizeMeasure::Diagonal;
        judgement.drawnSize = MyFunc::GetSizePolygon(drawn);
        // The target's diagonal comes from the caller and is not measured from `target` here, so
        // the two must belong to the same shape and space.
        judgement.size = Share(judgement.drawnSize, sizePolygon);
    }
    judgement.accepted = judgement.PosPassed() && judgement.SizePassed();
    return judgement;
}
