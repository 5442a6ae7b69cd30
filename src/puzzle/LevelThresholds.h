#pragma once

#include <string>

class PuzzleObject;

// The three acceptance thresholds of a level, as fractions: the global ones (ConfigGame),
// replaced by the puzzle's own LevelDifficult when it has one and remote configuration did not
// set the global ones ("game_difficulty_control"), replaced by a remote
// "level_difficult" entry for the level id when there is one (an entry with fewer than three
// values is logged and ignored). Logs "Set Config Difficult Level ..." whenever per-level
// configuration exists and the id is set.
struct LevelThresholds {
    float ScoreDetector = 0.7f;
    float ScorePos = 0.65f;
    float ScoreSize = 0.3f;

    static LevelThresholds Choose(const PuzzleObject* puzzle, const std::string& levelId);
};
