/*
 * Runs one picture puzzle from set-up to win. InitLevel finds the puzzle below this node, takes
 * the limits and the normalised target from it and decides whether drawing is open. A recognised
 * drawing enters through OnRecognize, which makes a PuzzleJudgement of it and goes on to
 * ShowResultSuccess or Failure. The attempt count and the hint flag start afresh in InitLevel, and
 * Failure uses both to decide when to point at the hint. The HUD, level flow and audio are looked
 * up at each use and may be absent.
 */
#include "puzzle/GameController.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "analytics/AnalyticController.h"
#include "audio/AudioController.h"
#include "core/ConfigGame.h"
#include "core/DataManager.h"
#include "core/GameInfo.h"
#include "core/Hub.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelSceneManager.h"
#include "puzzle/HandPointHint.h"
#include "puzzle/HintObject.h"
#include "puzzle/LevelOrder.h"
#include "puzzle/LevelPrompt.h"
#include "puzzle/LevelTarget.h"
#include "puzzle/LevelThresholds.h"
#include "puzzle/MyFunc.h"
#include "puzzle/PuzzleEnviroment.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/Vibration.h"
#include "puzzle/WinConfettiEffect.h"
#include "recognition/DrawDetector.h"
#include "recognition/RecognitionResult.h"
#include "ui/UIGameController.h"

namespace {

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void GameController::Start() {
    BaseController::Start();
    InitLevel();
}

// The level flow decides when there is one; a scene shown without it falls back to the position of
// the current id in the level order.
int GameController::CurrentLevelIndex() const {
    if (LevelSceneManager* flow = hub::LevelFlow()) return flow->CurrentLevel();
    return LevelIndexFromOrder(GameInfo::CurrentLevelId);
}

int GameController::NumLevel() const {
    if (LevelSceneManager* flow = hub::LevelFlow()) return flow->GetNumLevel();
    return static_cast<int>(ConfigGame::LevelOrderList.size());
}

void GameController::InitLevel() {
    _drawTimes = 0;
    _isShowHint = false;
    if (DrawDetector) DrawDetector->SetIsCanDraw(true);
    const int currentLevel = CurrentLevelIndex();
    // The last index is locked along with anything beyond it: with 50 levels, index 49 can be
    // shown but not drawn on. This has to follow the unlock above, or the lock would be undone.
    if ((currentLevel >= NumLevel() - 1 || IsDrawingLocked) && DrawDetector) DrawDetector->SetIsCanDraw(false);

    if (ResultSuccessCheck) ResultSuccessCheck->SetActive(false);
    if (WinConfettiEffect) WinConfettiEffect->Hide();

    _puzzleObject = GetComponentInChildren<PuzzleObject>();
    if (_puzzleObject) {
        _puzzleObject->Init();
    } else if (DrawDetector) {
        // A picture without a puzzle (the coming-soon card) has nothing to draw.
        DrawDetector->SetIsCanDraw(false);
    }
    // The thresholds and the target are both read from _puzzleObject, so they must come after the
    // lookup.
    ChooseThresholds();

    if (PuzzleEnviroment) {
        // Resetting first keeps the night look of an earlier puzzle from staying on in a daytime
        // one.
        PuzzleEnviroment->Reset();
        if (_puzzleObject && _puzzleObject->IsEnNight) PuzzleEnviroment->SetNight();
    }
    PrepareTarget();
    if (HintObject) HintObject->Hide();
    _isPlaying = true;

    // With LevelForTutorial at 3, indexes 0, 1 and 2 get the tutorial; a negative index does not.
    const bool tutorial = currentLevel >= 0 && currentLevel < ConfigGame::LevelForTutorial && _puzzleObject;
    if (tutorial) {
        StartRoutine(DelayedTutorial());
        if (UIGameController* hud = hub::Hud()) hud->SetUIOnTutorial();
    }
    ShowPrompt(tutorial);
}

void GameController::ShowPrompt(bool tutorial) {
    const std::string prompt = _puzzleObject ? _puzzleObject->Prompt : std::string();
    UIGameController* hud = hub::Hud();
    if (hud != nullptr) hud->SetTutorialPrompt(tutorial ? prompt : std::string());
    if (!LevelPrompt) return;
    // The tutorial bubble stands where the pill would: the bubble says it there.
    if (_puzzleObject && !(tutorial && hud != nullptr)) {
        LevelPrompt->ShowFor(*_puzzleObject);
    } else {
        LevelPrompt->Show("", std::nullopt);
    }
}

void GameController::ChooseThresholds() {
    const LevelThresholds chosen = LevelThresholds::Choose(_puzzleObject.Get(), GameInfo::CurrentLevelId);
    ScoreDetector = chosen.ScoreDetector;
    ScorePos = chosen.ScorePos;
    ScoreSize = chosen.ScoreSize;
    // The detector gets the same score limit that Judge uses, so the two do not disagree on what
    // is good enough.
    if (DrawDetector) DrawDetector->scoreToAccept = ScoreDetector;
}

void GameController::PrepareTarget() {
    LevelTarget target = LevelTarget::Prepare(_puzzleObject.Get(), DrawDetector.Get());
    _normalizePolygonPoints = std::move(target.NormalizedPoints);
    _sizePolygon = target.SizePolygon;
}

// Measures a drawing against the current target without a recogniser result and without changing
// the game. The puzzle can widen the size limit: ScoreSize 0.5 with MultiScoreSize 1.2 allows 0.6.
// The score threshold is only filled in for the reader of the judgement.
PuzzleJudgement GameController::Measure(std::span<const engine::Vector2> drawn, const std::string& patternName) const {
    const float multi = _puzzleObject ? _puzzleObject->MultiScoreSize : 1.0f;
    PuzzleJudgement judgement =
        PuzzleJudgement::Measure(drawn, _normalizePolygonPoints, _sizePolygon, patternName, ScorePos, ScoreSize * multi);
    judgement.scoreThreshold = ScoreDetector;
    return judgement;
}

PuzzleJudgement GameController::Judge(const std::shared_ptr<const RecognitionResult>& result,
                                      const RecognitionResult* explained, std::span<const engine::Vector2> drawn) const {
    // The size limit is scaled as in Measure; keep the two alike, or a measured drawing and a
    // judged one would be held to different limits.
    const float multi = _puzzleObject ? _puzzleObject->MultiScoreSize : 1.0f;
    return PuzzleJudgement::Judge(result, explained, drawn, _normalizePolygonPoints, _sizePolygon, ScoreDetector, ScorePos,
                                  ScoreSize * multi);
}

void GameController::OnRecognize(const std::shared_ptr<const RecognitionResult>& result) {
    // Also ends a tutorial delay that is still running, so the hint and the hand do not pop up
    // after the player has already drawn.
    StopAllRoutines();
    // Counts accepted and rejected drawings alike, before Failure compares the number with its
    // limit.
    _drawTimes += 1;
    const bool empty = !result || RecognitionResult::IsEmpty(result);
    const std::string name = !empty && result->gesture ? result->gesture->name : "";
    engine::Log::Debug("Result recognizer: " + name + " " + Text(result ? result->score.score() : 0.0f));

    std::vector<engine::Vector2> drawn;
    if (DrawDetector && DrawDetector->line && DrawDetector->line->Points) drawn = *DrawDetector->line->Points;

    // When nothing was recognised and explanations are on, the stroke is recognised a second time
    // just to describe the rejection. It goes to Judge as a separate argument, so it is not
    // mistaken for the real result.
    std::shared_ptr<RecognitionResult> explained;
    if (empty && ExplainRejections && DrawDetector && DrawDetector->recognizer && !DrawDetector->StrokePoints().points.empty()) {
        GestureData data;
        data.lines.push_back(std::make_shared<GestureLine>(DrawDetector->StrokePoints()));
        explained = DrawDetector->recognizer->Recognize(data, !DrawDetector->fixedArea);
    }
    const PuzzleJudgement judgement = Judge(result, explained.get(), drawn);
    if (judgement.rival) {
        engine::Log::Debug("Rival pattern: " + judgement.pattern + " is the best match; rejected");
    } else if (judgement.recognised) {
        engine::Log::Debug("Percent Pos: " + Text(judgement.pos) + " : " + Text(ScorePos) + "   & Size: " +
                           Text(judgement.size) + " : " + Text(ScoreSize));
    }
    // Listeners are told before the outcome is acted on: they still find the target points and the
    // playing state that ShowResultSuccess clears.
    _lastJudgement = judgement;
    OnJudged.Invoke(judgement);
    if (judgement.accepted) {
        ShowResultSuccess();
    } else {
        Failure();
    }
}

void GameController::PlaySound(const std::string& name) const {
    if (AudioController* audio = hub::Audio()) audio->PlayOneShot(name, 1);
}

// Closes drawing first, then shows the effects and the solved picture, and last lets the HUD and
// the level flow handle the win.
void GameController::ShowResultSuccess() {
    if (DrawDetector) {
        DrawDetector->SetIsCanDraw(false);
        DrawDetector->recognizer = nullptr;
    }
    _normalizePolygonPoints.clear();
    Vibration::Vibrate(500);
    PlaySound("Audios/TrueAnser1");
    if (WinConfettiEffect) WinConfettiEffect->Show();
    if (HintObject) HintObject->Hide();
    if (TutorialHand) TutorialHand->Hide();
    if (LevelPrompt) LevelPrompt->Hide();
    if (ResultSuccessCheck) {
        ResultSuccessCheck->SetActive(true);
        engine::Tweens::PunchScale(*ResultSuccessCheck, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.0f);
    }
    // Only a night puzzle that asks for a bright result is lit up; other pictures keep their
    // surroundings.
    if (_puzzleObject && _puzzleObject->IsEnNight && _puzzleObject->IsEnResultBright && PuzzleEnviroment) {
        PuzzleEnviroment->SetBright();
    }
    _isPlaying = false;
    if (_puzzleObject) _puzzleObject->ShowResult();
    // The reward (paid by the HUD's win effect) and the advance reach the disk in one write: a
    // kill can never leave the gems paid for a level that is still to be played. A level shown
    // on its own (the tools) has no player data to store.
    std::optional<engine::PreferencesStore::ChangeSet> win;
    // The change set must be opened before the HUD and level flow calls and lives until the
    // function ends, so the changes of both fall inside it. Moving either call out would split the
    // write.
    if (hub::Main() != nullptr) win.emplace(engine::PlayerPrefs::Store());
    if (UIGameController* hud = hub::Hud()) hud->SetUIOnWin();
    if (LevelSceneManager* flow = hub::LevelFlow()) flow->WinLevel();
    if (AnalyticController* analytics = hub::Analytics()) {
        analytics->LogLevelEnd(DataManager::Instance().UserData.CurrentLevel(), _drawTimes);
    }
}

void GameController::Failure() {
    Vibration::Vibrate(150);
    PlaySound("Audios/FalseAnswer");
    UIGameController* hud = hub::Hud();
    // With a limit of 3, the fourth drawing is the first that can bring up the pointer. Once the
    // hint has been shown on this level, the pointer is no longer needed.
    if (_drawTimes > static_cast<std::int64_t>(ConfigGame::NumDrawForSuggestHint) && !_isShowHint && hud != nullptr &&
        hud->HandPointHint) {
        hud->HandPointHint->Show();
    }
}

// Everything is checked again after the wait, since the objects may have gone in the meantime.
// ShowHint also sets the hint flag, so tutorial levels do not get the pointer from Failure
// afterwards.
engine::Routine GameController::DelayedTutorial() {
    co_await engine::Seconds{TUTORIAL_DELAY_SECONDS};
    ShowHint();
    if (TutorialHand && _puzzleObject && _puzzleObject->HintPoints()) TutorialHand->ShowTutorial(*_puzzleObject->HintPoints());
}

void GameController::ShowHint() {
    if (HintObject && _puzzleObject && _puzzleObject->HintPoints()) HintObject->ShowHint(*_puzzleObject->HintPoints());
    if (UIGameController* hud = hub::Hud()) hud->SetUIOnHint();
    // Set even when the puzzle has no hint points to draw, because the HUD has switched to its
    // hint state anyway.
    _isShowHint = true;
}

// Clears only what is on screen; the attempt count, the target and the playing state stay as they
// are until InitLevel.
void GameController::HideAll() {
    if (ResultSuccessCheck) ResultSuccessCheck->SetActive(false);
    if (WinConfettiEffect) WinConfettiEffect->Hide();
    if (HintObject) HintObject->Hide();
    if (PuzzleEnviroment) PuzzleEnviroment->Reset();
}
