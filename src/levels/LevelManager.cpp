/*
 * Supplies the puzzle for a level index. Test mode switches on a puzzle already placed in the
 * scene; otherwise LoadPuzzle tries the configured level order first and then its own list, and
 * both routes build the puzzle through CreateCopy below this node. Loading does not remove the
 * previous puzzle, so HideAll is a separate step for the caller. GetLevelName also writes the
 * current level id in GameInfo, so calling it is not a pure lookup.
 */
#include "levels/LevelManager.h"

#include <stdexcept>

#include "core/ConfigGame.h"
#include "core/GameInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PuzzleObject.h"

namespace {

// Copies fill the catalogue's rectangle, whatever their own root says: the level scene places
// a level's root the same way.
void Stretch(engine::Node& node) {
    auto& t = node.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
}

bool InRange(std::int32_t index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

PuzzleObject* LevelManager::LoadPuzzle(std::int32_t index) {
    _currentIndex = index;
    // Cleared first, so the id stays empty in test mode or when the index lies outside the level
    // order.
    GameInfo::CurrentLevelId = "";
    if (IsTestLevelEditor) {
        if (!InRange(index, ListPuzzle.size()) || !ListPuzzle[static_cast<std::size_t>(index)].Placed) return nullptr;
        PuzzleObject* placed = ListPuzzle[static_cast<std::size_t>(index)].Placed.Get();
        placed->GetNode().SetActive(true);
        return placed;
    }
    PuzzleObject* puzzle = LoadPuzzleByConfigGame(index);
    // The fallback uses the same index, now as a position in ListPuzzle.
    if (puzzle == nullptr) {
        if (!InRange(index, ListPuzzle.size()) || !ListPuzzle[static_cast<std::size_t>(index)].Template) {
            engine::Log::Error("Level catalogue: no puzzle for index " + std::to_string(index));
            return nullptr;
        }
        puzzle = CreateCopy(ListPuzzle[static_cast<std::size_t>(index)].Template);
        if (puzzle == nullptr) return nullptr;
    }
    puzzle->Transform().localScale = {1, 1, 1};
    return puzzle;
}

PuzzleObject* LevelManager::LoadPuzzleByConfigGame(std::int32_t index) {
    const auto& order = ConfigGame::LevelOrderList;
    if (order.empty()) return nullptr;
    // Checked here because GetLevelName throws for an index outside the order, while this method
    // answers null.
    if (!InRange(index, order.size())) return nullptr;
    const std::string name = GetLevelName(index);
    if (engine::Prefab prefab = engine::Prefabs::Load(LEVEL_TEMPLATE_FOLDER + name)) {
        if (PuzzleObject* puzzle = CreateCopy(prefab)) return puzzle;
    }
    // A special variant without a usable template falls back to the plain level.
    const std::string& id = order[static_cast<std::size_t>(index)];
    // Equal names mean the plain template has just been tried. With id "12" and variant "b",
    // "12_b" is tried first and "12" after it.
    if (name == id) return nullptr;
    engine::Prefab plain = engine::Prefabs::Load(LEVEL_TEMPLATE_FOLDER + id);
    return plain ? CreateCopy(plain) : nullptr;
}

std::string LevelManager::GetLevelName(std::int32_t index) {
    engine::Log::Debug("Get Level Name Index: " + std::to_string(index));
    // Callers keep the index inside the order; an index outside it is refused, never read.
    if (!InRange(index, ConfigGame::LevelOrderList.size())) {
        throw std::out_of_range("level index " + std::to_string(index) + " outside the level order");
    }
    const std::string id = ConfigGame::LevelOrderList[static_cast<std::size_t>(index)];
    engine::Log::Debug("Get Level Name: " + id);
    // The id is recorded without the variant suffix, even when the variant's name is returned.
    GameInfo::CurrentLevelId = id;
    const auto& special = ConfigGame::LevelSpecialDic;
    if (!special.empty()) {
        if (auto found = special.find(id); found != special.end()) return id + "_" + found->second;
    }
    return id;
}

void LevelManager::HideAll() {
    if (IsTestLevelEditor) {
        for (const PuzzleSlot& slot : ListPuzzle) {
            if (slot.Placed) slot.Placed->GetNode().SetActive(false);
        }
        return;
    }
    // Every child goes, puzzle or not, so nothing lasting should be placed below this node.
    for (const auto& child : GetNode().Children()) engine::Destroy(child.get());
}

PuzzleObject* LevelManager::CreateCopy(const engine::Prefab& prefab) {
    // Each call builds a fresh tree, owned here until AddChild takes it over.
    std::unique_ptr<engine::Node> tree = prefab();
    if (!tree) return nullptr;
    Stretch(*tree);
    engine::Node& copy = GetNode().AddChild(std::move(tree));
    if (PuzzleObject* puzzle = copy.GetComponentInChildren<PuzzleObject>(true)) return puzzle;
    engine::Log::Error("Level catalogue: template " + copy.Name() + " has no puzzle");
    engine::Destroy(&copy);
    return nullptr;
}
