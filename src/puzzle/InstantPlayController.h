#pragma once

#include "engine/Object.h"
#include "puzzle/PuzzleSceneController.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

// A short playable build in one scene: the catalogue's puzzles one after another, with Next and
// Hint buttons of its own, the free hint and tutorial hand on the first levels, and the install
// prompt once the catalogue has no further puzzle.
class InstantPlayController : public PuzzleSceneController {
public:
    // Set in the scene (optional).
    engine::Ref<engine::Button> BtnHint;
    // Shown when the catalogue has run out (optional): the invitation to install the full game.
    engine::Ref<engine::Node> InstallPrompt;

    // Chosen at every puzzle set-up.
    float ScoreDetector = 0.7f;
    float ScorePos = 0.65f;
    float ScoreSize = 0.3f;

    void LoadNextLevel() override;
    // Moves on without solving: advance, then LoadNextLevel.
    void SkipLevel();

protected:
    void Start() override;
    float PosThreshold() const override { return ScorePos; }
    float SizeThreshold() const override { return ScoreSize; }
    void AnimateCheck(engine::Node& check) override;
    void OnSolved() override;

private:
    void ChooseThresholds();
    void Advance();
};
