#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/BaseController.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "puzzle/PuzzleJudgement.h"

class DrawDetector;
class HintObject;
class LevelPrompt;
class PuzzleEnviroment;
class PuzzleObject;
class TutorialHand;
class WinConfettiEffect;
struct RecognitionResult;

// Runs one level: arms the drawing surface, chooses the level's acceptance thresholds, turns the
// target rectangle into the surface's normalised space, shows the free hint on the tutorial
// levels, and judges every recognised drawing: accepted when a pattern matched well enough, enough
// drawn points lie inside the target and the drawing is large enough relative to it.
class GameController : public BaseController {
public:
    static constexpr float TUTORIAL_DELAY_SECONDS = 0.5f;

    // Set in the level scene.
    engine::Ref<::DrawDetector> DrawDetector;
    engine::Ref<engine::Node> ResultSuccessCheck;
    engine::Ref<::HintObject> HintObject;
    engine::Ref<::TutorialHand> TutorialHand;
    engine::Ref<::WinConfettiEffect> WinConfettiEffect;
    engine::Ref<::PuzzleEnviroment> PuzzleEnviroment;
    // The level's one-line prompt, shown from set-up until the win (optional).
    engine::Ref<::LevelPrompt> LevelPrompt;

    // Shows the level as a picture only: drawing stays off (the fallback for a level that could not
    // be loaded).
    bool IsDrawingLocked = false;

    // Chosen at every level set-up.
    float ScoreDetector = 0.7f;
    float ScorePos = 0.65f;
    float ScoreSize = 0.3f;

    void InitLevel();
    void OnRecognize(const std::shared_ptr<const RecognitionResult>& result);
    void ShowHint();
    void HideAll();
    void ShowResultSuccess();
    bool IsPlaying() const { return _isPlaying; }

    // --- for the recognition explainer and the level tools -------------------------------------
    PuzzleObject* Puzzle() const { return _puzzleObject.Get(); }
    // The target's corners in the surface's normalised space; empty once the level is won.
    const std::vector<engine::Vector2>& NormalizedTarget() const { return _normalizePolygonPoints; }
    std::int64_t DrawTimes() const { return _drawTimes; }
    // Also find the best pattern of a rejected drawing (one more recognition per rejection).
    bool ExplainRejections = false;
    // Raised after every judged drawing, before the win or the failure feedback; a listener that
    // throws is logged and stops neither the others nor the win.
    engine::Event<const PuzzleJudgement&> OnJudged{this, "OnJudged"};
    const PuzzleJudgement& LastJudgement() const { return _lastJudgement; }

    // The three measures and the verdict for drawn points `drawn` (normalised space) matched by
    // `patternName`, with this level's thresholds. The verdict ignores the recogniser's score.
    PuzzleJudgement Measure(std::span<const engine::Vector2> drawn, const std::string& patternName) const;
    // The verdict on what the drawing surface delivered (`result`, or the shared empty result)
    // for drawn points `drawn`, with this level's thresholds; `explained` as PuzzleJudgement::Judge.
    PuzzleJudgement Judge(const std::shared_ptr<const RecognitionResult>& result, const RecognitionResult* explained,
                          std::span<const engine::Vector2> drawn) const;

protected:
    void Start() override;

private:
    void ChooseThresholds();
    void PrepareTarget();
    // The puzzle's prompt: in the HUD's tutorial bubble on tutorial levels, else in the pill.
    void ShowPrompt(bool tutorial);
    void Failure();
    engine::Routine DelayedTutorial();
    void PlaySound(const std::string& name) const;
    // The level flow's place in the level order; until it is present, the position of the played
    // level's id in the order (see LevelOrder.h).
    int CurrentLevelIndex() const;
    int NumLevel() const;

    engine::Ref<PuzzleObject> _puzzleObject;
    bool _isPlaying = false;
    std::int64_t _drawTimes = 0;
    bool _isShowHint = false;
    std::vector<engine::Vector2> _normalizePolygonPoints;
    float _sizePolygon = 0;
    PuzzleJudgement _lastJudgement;
};
