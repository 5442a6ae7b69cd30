#pragma once

#include "puzzle/PuzzleSceneController.h"

// The level designer's test scene: one puzzle of the catalogue with its hint shown from the start,
// judged against the global thresholds; Next sets the same puzzle up again (the catalogue makes
// a fresh copy of its template).
class GameTestController : public PuzzleSceneController {
public:
    void LoadNextLevel() override;

protected:
    void Start() override;
    float PosThreshold() const override;
    float SizeThreshold() const override;
};
