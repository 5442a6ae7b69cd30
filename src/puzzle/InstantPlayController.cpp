/*
 * Plays puzzles in sequence by moving an index and setting up whatever it points at. LoadNextLevel
 * never moves the index before a set-up; OnSolved, SkipLevel and a failed load do so through
 * Advance, so Next only has to load. Leaving the catalogue's range ends in the install prompt
 * instead of a set-up.
 */
#include "puzzle/InstantPlayController.h"

#include <string>

#include "core/ConfigGame.h"
#include "core/GameInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "levels/LevelManager.h"
#include "puzzle/LevelThresholds.h"
#include "recognition/DrawDetector.h"

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

}  // namespace

void InstantPlayController::Start() {
    LoadNextLevel();
    if (BtnNext) {
        BtnNext->onClick.AddListener([this] {
            engine::Log::Debug("Click button load next level");
            LoadNextLevel();
        });
    }
    if (BtnHint) {
        BtnHint->onClick.AddListener([this] {
            engine::Log::Debug("Click button show hint");
            ShowHint();
        });
    }
}

void InstantPlayController::LoadNextLevel() {
    const std::size_t count = LevelManager ? LevelManager->ListPuzzle.size() : 0;
    // Without a catalogue the count is 0, so every index ends here. The early return leaves the
    // current puzzle and the buttons as they are.
    if (_currentLevel < 0 || static_cast<std::size_t>(_currentLevel) >= count) {
        engine::Log::Debug("Show Install Prompt");
        if (InstallPrompt) InstallPrompt->SetActive(true);
        return;
    }
    StopAllRoutines();
    const bool loaded = ShowPuzzle();
    // Has to follow ShowPuzzle, since the choice depends on the new puzzle object and level id.
    ChooseThresholds();
    PreparePuzzle();
    SetShown(BtnNext, false);
    SetShown(BtnHint, loaded);
    if (loaded && _currentLevel < ConfigGame::LevelForTutorial) {
        StartRoutine(DelayedTutorial());
        SetShown(BtnHint, false);
    }
    // A puzzle the catalogue could not give is passed over, so the player is never stuck.
    if (!loaded) SetShown(BtnNext, true);
    // The index moves on at once, so a press of Next loads the following puzzle instead of failing
    // on this one again.
    if (!loaded) Advance();
}

void InstantPlayController::SkipLevel() {
    Advance();
    LoadNextLevel();
}

void InstantPlayController::ChooseThresholds() {
    // The catalogue has set the level id.
    const LevelThresholds chosen = LevelThresholds::Choose(_puzzleObject.Get(), GameInfo::CurrentLevelId);
    ScoreDetector = chosen.ScoreDetector;
    ScorePos = chosen.ScorePos;
    ScoreSize = chosen.ScoreSize;
    // The surface applies the score threshold itself; the other two are read through PosThreshold
    // and SizeThreshold.
    if (DrawDetector) DrawDetector->scoreToAccept = ScoreDetector;
}

void InstantPlayController::AnimateCheck(engine::Node& check) {
    PuzzleSceneController::AnimateCheck(check);
    check.Transform().localScale = {0.8f, 0.8f, 0.8f};
    engine::Tweens::Scale(check, 1.0f, 0.3f)->SetEase(engine::Ease::OutBounce);
}

void InstantPlayController::OnSolved() {
    Advance();
    SetShown(BtnNext, true);
    SetShown(BtnHint, false);
}

// With an order of 3 entries the last index is 2, and advancing from it wraps to 0. Without an
// order, 3 catalogue puzzles let the index reach 3, which LoadNextLevel answers with the install
// prompt.
void InstantPlayController::Advance() {
    const std::size_t orderCount = ConfigGame::LevelOrderList.size();
    const std::size_t catalogueCount = LevelManager ? LevelManager->ListPuzzle.size() : 0;
    // With an empty level order the catalogue plays ListPuzzle itself: its end is the end.
    const std::size_t last = orderCount > 0 ? orderCount - 1 : catalogueCount;
    if (_currentLevel >= 0 && static_cast<std::size_t>(_currentLevel) < last) {
        _currentLevel += 1;
    } else {
        _currentLevel = 0;
    }
}
