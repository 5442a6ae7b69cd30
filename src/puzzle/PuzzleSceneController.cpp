/*
 * Runs one puzzle at a time inside a single scene: load it, set it up, judge each drawing, then
 * show the result or let the player try again. ShowPuzzle loads the puzzle of _currentLevel and
 * has to come before PreparePuzzle, which derives the target polygon and its size from that
 * puzzle. OnRecognize judges drawings against those two stored values, so they must belong to the
 * puzzle on screen. An accepted drawing goes through ShowResultSuccess to OnSolved; a refused one
 * only vibrates.
 */
#include "puzzle/PuzzleSceneController.h"

#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelManager.h"
#include "puzzle/HintObject.h"
#include "puzzle/LevelTarget.h"
#include "puzzle/MyFunc.h"
#include "puzzle/PuzzleEnviroment.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/Vibration.h"
#include "puzzle/WinConfettiEffect.h"
#include "recognition/DrawDetector.h"
#include "recognition/RecognitionResult.h"
#include "recognition/Recognizer.h"

namespace {

template <class T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

bool PuzzleSceneController::ShowPuzzle() {
    if (DrawDetector) DrawDetector->SetIsCanDraw(true);
    if (ResultSuccessCheck) ResultSuccessCheck->SetActive(false);
    if (LevelManager) LevelManager->HideAll();
    if (WinConfettiEffect) WinConfettiEffect->Hide();
    // A level scene starts without the hand; in one scene the previous puzzle's hand would stay.
    if (TutorialHand) TutorialHand->Hide();
    _puzzleObject = LevelManager ? LevelManager->LoadPuzzle(_currentLevel) : nullptr;
    if (_puzzleObject) {
        // Init is called here instead of waiting for the component's Start, because the hint
        // points do not exist before the first Init.
        _puzzleObject->Init();
        return true;
    }
    // Nothing to draw on: a template that could not be loaded.
    if (DrawDetector) DrawDetector->SetIsCanDraw(false);
    return false;
}

void PuzzleSceneController::PreparePuzzle() {
    if (PuzzleEnviroment) {
        PuzzleEnviroment->Reset();
        if (_puzzleObject && _puzzleObject->IsEnNight) PuzzleEnviroment->SetNight();
    }
    LevelTarget target = LevelTarget::Prepare(_puzzleObject.Get(), DrawDetector.Get());
    _normalizePolygonPoints = std::move(target.NormalizedPoints);
    _sizePolygon = target.SizePolygon;
    if (HintObject) HintObject->Hide();
    _isPlaying = true;
    // Raised last, so listeners find the target stored and IsPlaying() already true.
    OnPuzzleLoaded.Invoke(_puzzleObject.Get());
}

void PuzzleSceneController::OnRecognize(const std::shared_ptr<const RecognitionResult>& result) {
    // Ends routines still waiting on this component, so a pending DelayedTutorial cannot bring up
    // the hand after the player has drawn.
    StopAllRoutines();
    const bool empty = !result || RecognitionResult::IsEmpty(result);
    const std::string name = !empty && result->gesture ? result->gesture->name : "";
    engine::Log::Debug("Result recognizer: " + name + " " + Text(result ? result->score.score() : 0.0f));

    std::vector<engine::Vector2> drawn;
    if (DrawDetector && DrawDetector->line && DrawDetector->line->Points) drawn = *DrawDetector->line->Points;
    const float multi = _puzzleObject ? _puzzleObject->MultiScoreSize : 1.0f;
    const float scoreThreshold = DrawDetector ? DrawDetector->scoreToAccept : 0.0f;
    // MultiScoreSize scales the size threshold alone: a threshold of 0.5 and a multiplier of 1.5
    // ask for 0.75, while the score and position thresholds stay as they are.
    const PuzzleJudgement judgement = PuzzleJudgement::Judge(result, nullptr, drawn, _normalizePolygonPoints, _sizePolygon,
                                                             scoreThreshold, PosThreshold(), SizeThreshold() * multi);
    if (judgement.rival) {
        engine::Log::Debug("Rival pattern: " + judgement.pattern + " is the best match; rejected");
    } else if (judgement.recognised) {
        engine::Log::Debug("Num Line Valid: " + Text(judgement.insideCount) + " / " + Text(judgement.pointCount));
        engine::Log::Debug("Get Percent Size: " + Text(judgement.drawnSize) + " " + Text(_sizePolygon) + " " + Text(judgement.size));
        engine::Log::Debug("Percent Pos: " + Text(judgement.pos) + "  & Size: " + Text(judgement.size));
    }
    OnJudged.Invoke(judgement);
    if (judgement.accepted) {
        ShowResultSuccess();
    } else {
        Failure();
    }
}

void PuzzleSceneController::AnimateCheck(engine::Node& check) {
    engine::Tweens::PunchScale(check, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.0f);
}

void PuzzleSceneController::ShowResultSuccess() {
    Vibration::Vibrate(500);
    if (DrawDetector) DrawDetector->SetIsCanDraw(false);
    if (WinConfettiEffect) WinConfettiEffect->Show();
    if (HintObject) HintObject->Hide();
    if (TutorialHand) TutorialHand->Hide();
    if (ResultSuccessCheck) {
        ResultSuccessCheck->SetActive(true);
        AnimateCheck(*ResultSuccessCheck);
    }
    if (_puzzleObject && _puzzleObject->IsEnNight && _puzzleObject->IsEnResultBright && PuzzleEnviroment) {
        PuzzleEnviroment->SetBright();
    }
    if (_puzzleObject) _puzzleObject->ShowResult();
    // Cleared before OnSolved, because an override that prepares the next puzzle there sets the
    // flag to true again, and clearing it afterwards would undo that.
    _isPlaying = false;
    OnSolved();
}

// Leaves _isPlaying, the target and the drawing surface untouched, so the next stroke is judged
// against the same puzzle.
void PuzzleSceneController::Failure() { Vibration::Vibrate(150); }

engine::Routine PuzzleSceneController::DelayedTutorial() {
    co_await engine::Seconds{TUTORIAL_DELAY_SECONDS};
    // The puzzle is looked up only after the wait, so hint and hand follow the one on screen by
    // then.
    ShowHint();
    if (TutorialHand && _puzzleObject && _puzzleObject->HintPoints()) TutorialHand->ShowTutorial(*_puzzleObject->HintPoints());
}

void PuzzleSceneController::ShowHint() {
    if (HintObject && _puzzleObject && _puzzleObject->HintPoints()) HintObject->ShowHint(*_puzzleObject->HintPoints());
}
