#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/StrokeScores.h"
#include "engine/Math.h"
#include "puzzle/PuzzleJudgement.h"

struct GesturePattern;
class LevelProbe;

namespace app {

// People's recorded strokes tried on one loaded level, each fitted (keeping its proportions) into
// FIT of the target's box as a player fills the gap. A stroke is of the level's own kind, a wrong
// answer (another kind), or neither (a kind alike to the level's shape, see ShapeKinds).
//
// Two ways to judge: by dragging the stroke through the real event system onto the level's drawing
// surface (what a player does), and directly: the level's own recogniser and judge given the very
// stroke the surface would hold after that drag (LevelProbe.SurfaceStroke), without routing a
// hundred pointer events through the scene. Both give the same verdict; the direct one costs a
// recognition instead of a drag. Strokes whose stored score against every own pattern
// (StrokeScores, before the drag's threshold trims their start) lies more than SCREEN_MARGIN
// below the threshold are rejected without either.
class LevelStrokeTrial {
public:
    static constexpr float FIT = 0.8f;
    // Trimming a stroke's first drag-threshold pixels moves its score by well under this.
    static constexpr float SCREEN_MARGIN = 0.15f;
    enum class Side { Own, Other, Neither };

    LevelStrokeTrial(LevelProbe& probe, StrokeScores& scores);

    const std::vector<std::string>& Patterns() const { return _patternNames; }
    const std::vector<std::string>& Rivals() const { return _rivalNames; }
    const std::set<std::string>& OwnKinds() const { return _own; }
    std::size_t StrokeCount() const { return _scores.Strokes().size(); }
    Side SideOf(std::size_t stroke) const;
    // A stroke the trial can use (two points at least).
    bool Usable(std::size_t stroke) const;

    // The stroke judged directly with no score threshold (so the score, the best match and the
    // measures are all there); nothing for a stroke whose stored scores cannot reach `from`.
    std::optional<PuzzleJudgement> Measured(std::size_t stroke, float from);
    // The verdict at the level's current thresholds, judged directly.
    PuzzleJudgement JudgeDirectly(std::size_t stroke);
    // The stroke dragged onto the level; the level is set up again after a win.
    std::optional<PuzzleJudgement> JudgeByDrag(std::size_t stroke);
    // The verdict a check counts: dragged (`drag`) or directly, and rejected at once when the
    // stored scores rule it out.
    std::optional<PuzzleJudgement> Judge(std::size_t stroke, bool drag);

    // The level's hint path dragged onto the level, with its best match named even when it was
    // rejected; nothing when it could not be dragged.
    std::optional<PuzzleJudgement> HintJudgement();
    bool IsOwnPattern(const std::string& name) const;

    // The stroke in screen space, fitted into the target.
    std::vector<engine::Vector2> Fitted(std::size_t stroke) const;

private:
    // The best stored score of the stroke against the own patterns.
    float StoredOwnScore(std::size_t stroke);
    // Recognition and measures of the surface's stroke, against the level's thresholds but for
    // the score, which is taken at `scoreThreshold`.
    PuzzleJudgement Direct(std::size_t stroke, float scoreThreshold);

    LevelProbe& _probe;
    StrokeScores& _scores;
    engine::Rect _box{};
    std::vector<std::shared_ptr<GesturePattern>> _patterns;
    std::vector<std::string> _patternNames, _rivalNames;
    std::set<std::string> _own, _alike;
};

}  // namespace app
