/*
 * Judges recorded strokes against one loaded level, either by dragging them through the probe or
 * by calling the recogniser and the controller's judge directly. Both routes start from the same
 * fitted stroke. The patterns, names and target box are taken from the level once, at
 * construction, while the score threshold is read from the controller at each call. A cheap look
 * at stored scores spares the direct route strokes that fall far below the threshold.
 */
#include "app/LevelStrokeTrial.h"

#include <algorithm>

#include "app/ShapeKinds.h"
#include "puzzle/GameController.h"
#include "recognition/DrawDetector.h"
#include "recognition/RecognitionResult.h"
#include "recognition/Recognizer.h"
#include "scenes/LevelProbe.h"

namespace app {

// A level without a controller, detector or recogniser leaves the pattern and rival lists empty. A
// null pattern gets an empty name, so _patternNames keeps the same indices as _patterns.
LevelStrokeTrial::LevelStrokeTrial(LevelProbe& probe, StrokeScores& scores) : _probe(probe), _scores(scores) {
    _box = probe.TargetBox();
    GameController* controller = probe.Controller();
    if (controller != nullptr && controller->DrawDetector && controller->DrawDetector->recognizer) {
        _patterns = controller->DrawDetector->recognizer->patterns;
        for (const auto& pattern : controller->DrawDetector->recognizer->rivals) _rivalNames.push_back(pattern ? pattern->name : "");
    }
    for (const auto& pattern : _patterns) _patternNames.push_back(pattern ? pattern->name : "");
    _own = ShapeKinds::Own(_patternNames);
    _alike = ShapeKinds::Alike(_patternNames);
}

// The own kinds are asked first, so a kind found in both sets counts as Own.
LevelStrokeTrial::Side LevelStrokeTrial::SideOf(std::size_t stroke) const {
    const std::string& kind = _scores.Strokes()[stroke].gesture;
    if (_own.contains(kind)) return Side::Own;
    if (_alike.contains(kind)) return Side::Neither;
    return Side::Other;
}

bool LevelStrokeTrial::Usable(std::size_t stroke) const { return _scores.Strokes()[stroke].points.size() >= 2; }

std::vector<engine::Vector2> LevelStrokeTrial::Fitted(std::size_t stroke) const {
    return LevelProbe::FitInto(_scores.Strokes()[stroke].points, _box, FIT);
}

// Starting from 0 means that a level without patterns scores 0.
float LevelStrokeTrial::StoredOwnScore(std::size_t stroke) {
    float best = 0;
    for (const auto& pattern : _patterns) best = std::max(best, _scores.Of(stroke, pattern));
    return best;
}

// Needs a controller with a DrawDetector, as neither is checked here. The recogniser gets the
// stroke in screen points, while the judge gets the same points converted by RealToLine. The empty
// result stays in place when there is no recogniser, no points or no match good enough.
PuzzleJudgement LevelStrokeTrial::Direct(std::size_t stroke, float scoreThreshold) {
    GameController& controller = *_probe.Controller();
    const std::vector<engine::Vector2> screen = _probe.SurfaceStroke(Fitted(stroke));
    std::vector<engine::Vector2> surface;
    surface.reserve(screen.size());
    for (const engine::Vector2& p : screen) surface.push_back(controller.DrawDetector->RealToLine(p));
    std::shared_ptr<const RecognitionResult> delivered = RecognitionResult::Empty();
    Recognizer* recognizer = controller.DrawDetector->recognizer.Get();
    if (recognizer != nullptr && !screen.empty()) {
        GestureData drawing;
        drawing.lines.push_back(std::make_shared<GestureLine>());
        drawing.lines[0]->points = screen;
        auto result = recognizer->Recognize(drawing, !controller.DrawDetector->fixedArea);
        // As the drawing surface: a match below the threshold is delivered as nothing.
        if (result && result->gesture && result->score.score() >= scoreThreshold) delivered = result;
    }
    return controller.Judge(delivered, nullptr, surface);
}

std::optional<PuzzleJudgement> LevelStrokeTrial::Measured(std::size_t stroke, float from) {
    // The margin allows for the trimmed start: with `from` at 0.70, a stroke is skipped only when
    // its best stored score is below 0.55.
    if (StoredOwnScore(stroke) < from - SCREEN_MARGIN) return std::nullopt;
    return Direct(stroke, 0);
}

PuzzleJudgement LevelStrokeTrial::JudgeDirectly(std::size_t stroke) {
    return Direct(stroke, _probe.Controller()->ScoreDetector);
}

std::optional<PuzzleJudgement> LevelStrokeTrial::JudgeByDrag(std::size_t stroke) {
    auto verdict = _probe.Drag(Fitted(stroke));
    // A win changes the level, so it is set up again for the next stroke; a rejection needs no
    // replay.
    if (verdict && verdict->accepted) _probe.Replay();
    return verdict;
}

// The stored scores screen only the direct route; with `drag` set, the stroke goes to the level
// whatever they say.
std::optional<PuzzleJudgement> LevelStrokeTrial::Judge(std::size_t stroke, bool drag) {
    if (drag) return JudgeByDrag(stroke);
    if (StoredOwnScore(stroke) < _probe.Controller()->ScoreDetector - SCREEN_MARGIN) return PuzzleJudgement{};
    return JudgeDirectly(stroke);
}

// ExplainRejections is switched on just for this drag and put back before the replay, so later
// strokes are judged under the caller's setting.
std::optional<PuzzleJudgement> LevelStrokeTrial::HintJudgement() {
    GameController& controller = *_probe.Controller();
    const bool explained = controller.ExplainRejections;
    controller.ExplainRejections = true;
    auto verdict = _probe.Drag(_probe.HintStroke());
    controller.ExplainRejections = explained;
    if (verdict && verdict->accepted) _probe.Replay();
    return verdict;
}

bool LevelStrokeTrial::IsOwnPattern(const std::string& name) const {
    return std::find(_patternNames.begin(), _patternNames.end(), name) != _patternNames.end();
}

}  // namespace app
