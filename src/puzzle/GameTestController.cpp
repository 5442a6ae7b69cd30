/*
 * Runs a single puzzle scene: Start sets the puzzle up once and hands the surface its score
 * threshold, and each press of Next repeats only the set-up.
 */
#include "puzzle/GameTestController.h"

#include "core/ConfigGame.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "recognition/DrawDetector.h"

void GameTestController::Start() {
    LoadNextLevel();
    if (DrawDetector) DrawDetector->scoreToAccept = ConfigGame::ScoreDetectorDraw;
    if (BtnNext) {
        BtnNext->onClick.AddListener([this] {
            engine::Log::Debug("Click button load next level");
            LoadNextLevel();
        });
    }
}

void GameTestController::LoadNextLevel() {
    // Routines of the previous set-up end here, before the new puzzle is shown.
    StopAllRoutines();
    ShowPuzzle();
    PreparePuzzle();
    ShowHint();
}

float GameTestController::PosThreshold() const { return ConfigGame::PercentPosDraw; }

float GameTestController::SizeThreshold() const { return ConfigGame::PercentSizeDraw; }
