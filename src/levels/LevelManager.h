#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefabs.h"

namespace engine {
class Node;
}
class PuzzleObject;

// The level catalogue of the single-scene game loops: makes the puzzle of a level by its place in
// the level order as a copy of the level's template below this node, preferring the level's
// special variant when remote configuration names one, and falls back to the templates set up in
// the scene. In test mode the puzzles are already placed in the scene and are only shown and
// hidden.
class LevelManager : public engine::Component {
public:
    // One entry of the catalogue: a template to copy, or (test mode) a puzzle placed in the scene.
    struct PuzzleSlot {
        engine::Prefab Template;
        engine::Ref<PuzzleObject> Placed;
    };

    // Set in the scene.
    bool IsTestLevelEditor = false;
    std::vector<PuzzleSlot> ListPuzzle;

    // The puzzle of the level at `index` (zero-based in the level order), created below this
    // node; null when neither the level order nor ListPuzzle can give one.
    PuzzleObject* LoadPuzzle(std::int32_t index);
    // The puzzle created from the template the level order names; null when there is none.
    PuzzleObject* LoadPuzzleByConfigGame(std::int32_t index);
    // The template name of the level at `index`; records the level id as the current one.
    std::string GetLevelName(std::int32_t index);
    // Removes (test mode: hides) every puzzle of the catalogue.
    void HideAll();

    std::int32_t CurrentIndex() const { return _currentIndex; }

private:
    // A copy of `prefab` below this node and its puzzle; a copy without a puzzle is removed again.
    PuzzleObject* CreateCopy(const engine::Prefab& prefab);

    std::int32_t _currentIndex = 0;
};
