#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "puzzle/PuzzleJudgement.h"

namespace engine {
class Button;
}
class DrawDetector;
class HintObject;
class LevelManager;
class PuzzleEnviroment;
class PuzzleObject;
class TutorialHand;
class WinConfettiEffect;
struct RecognitionResult;

// What the two single-scene puzzle loops (instant play, the designer's test scene) share: they
// run a puzzle of the level catalogue inside one scene, without the hub, HUD, gems, sounds or
// the level flow, and judge drawings like the level's game controller does, with log lines of
// their own. The two differ in the thresholds they judge against and in what a success and Next do.
class PuzzleSceneController : public engine::Component {
public:
    static constexpr float TUTORIAL_DELAY_SECONDS = 0.5f;

    // Set in the scene.
    engine::Ref<::DrawDetector> DrawDetector;
    engine::Ref<engine::Node> ResultSuccessCheck;
    engine::Ref<::LevelManager> LevelManager;
    engine::Ref<::HintObject> HintObject;
    engine::Ref<::TutorialHand> TutorialHand;
    engine::Ref<::WinConfettiEffect> WinConfettiEffect;
    engine::Ref<::PuzzleEnviroment> PuzzleEnviroment;
    engine::Ref<engine::Button> BtnNext;

    virtual void LoadNextLevel() = 0;
    void OnRecognize(const std::shared_ptr<const RecognitionResult>& result);
    void ShowHint();

    bool IsPlaying() const { return _isPlaying; }
    std::int32_t CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(std::int32_t level) { _currentLevel = level; }
    // The puzzle on screen; null when the catalogue could not give one.
    PuzzleObject* Puzzle() const { return _puzzleObject.Get(); }
    // Raised after every puzzle set-up with the puzzle on screen (null when none could be loaded).
    engine::Event<PuzzleObject*> OnPuzzleLoaded{this, "OnPuzzleLoaded"};
    // Raised after every judged drawing (also the empty result, with `recognised` false), before
    // the success or failure steps; a listener that throws stops neither the others nor a win.
    engine::Event<const PuzzleJudgement&> OnJudged{this, "OnJudged"};

protected:
    // Drawing on, check mark, catalogue and confetti cleared, then the puzzle of _currentLevel
    // loaded and set up; false (drawing off) when the catalogue had none.
    bool ShowPuzzle();
    // Night overlay, the target in the surface's normalised space, the recogniser, hint hidden;
    // the puzzle is in play.
    void PreparePuzzle();
    engine::Routine DelayedTutorial();

    // The thresholds a drawing is judged against (size before the puzzle's MultiScoreSize).
    virtual float PosThreshold() const = 0;
    virtual float SizeThreshold() const = 0;
    // Runs after the shared success steps, before the puzzle shows its result.
    virtual void AnimateCheck(engine::Node& check);
    // Runs after the shared success steps.
    virtual void OnSolved() {}

    engine::Ref<PuzzleObject> _puzzleObject;
    bool _isPlaying = false;
    std::int32_t _currentLevel = 0;
    std::vector<engine::Vector2> _normalizePolygonPoints;
    float _sizePolygon = 0;

private:
    void ShowResultSuccess();
    void Failure();
};
