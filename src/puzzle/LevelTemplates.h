#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

// Where level templates live: "Prefabs/LevelPuzzle/Levels/<scene name>".
inline constexpr const char* LEVEL_TEMPLATE_FOLDER = "Prefabs/LevelPuzzle/Levels/";
inline constexpr const char* COMING_SOON_SCENE = "LevelComingSoon";
inline constexpr std::size_t MAX_HINT_POINTS = 256;

// Whether the scene name has a level file (not whether it loads). The level flow skips order
// entries that name no level.
bool LevelTemplateExists(const std::string& sceneName);

// Whether the name is a level scene name: "Level<N>", "Level<N>_<suffix>" or "LevelComingSoon".
bool IsLevelSceneName(const std::string& sceneName);

struct LevelTemplate {
    std::unique_ptr<engine::Node> root;  // null when refused
    std::string error;                   // "Template <file>: <pointer>: <reason>" when refused
    // The target rectangle's bounding box on the 1080 × 1920 reference canvas (puzzles only).
    std::optional<engine::Rect> targetOnCanvas;
};

// Loads and checks the level template of a scene: everything the template loader checks, plus
// the puzzle's rules (one PuzzleObject with exactly one DrawRect, one HintPoints with 1 … 256
// way-points, one GroupPuzzleMain, one GroupPuzzleResult and one Recognizer; target and
// way-points on the canvas). Only "LevelComingSoon" may be a plain picture.
LevelTemplate LoadLevelTemplate(const std::string& sceneName);

// Every level file shipped under the asset root, "Level1", "Level2", …, variants after their
// level, "LevelComingSoon" last.
std::vector<std::string> ShippedLevelNames();
