/*
 * Runs the two views of a level: the puzzle to be solved and the result shown afterwards. Gather
 * finds the parts below this node, Init shows the puzzle and starts the opening animations, and
 * ShowResult swaps the groups and then moves, scales, orders and flips the characters. Parts that
 * a level lacks stay null and are skipped. The target and hint points are cached by their list
 * methods, which Init calls once to fill the caches.
 */
#include "puzzle/PuzzleObject.h"

#include "puzzle/DrawRect.h"
#include "puzzle/GroupPuzzleMain.h"
#include "puzzle/GroupPuzzleResult.h"
#include "puzzle/HintPoints.h"
#include "puzzle/PerfectGuy.h"
#include "puzzle/SexyWomen.h"
#include "puzzle/SkeletonSprite.h"

void PuzzleObject::Awake() { Gather(); }

void PuzzleObject::Gather() {
    _gathered = true;
    _drawRect = GetComponentInChildren<DrawRect>(true);
    _hintPointObj = GetComponentInChildren<::HintPoints>(true);
    auto* main = GetComponentInChildren<GroupPuzzleMain>(true);
    GroupPuzzle = main != nullptr ? &main->GetNode() : nullptr;
    auto* result = GetComponentInChildren<GroupPuzzleResult>(true);
    GroupResult = result != nullptr ? &result->GetNode() : nullptr;
    // The leading :: names the class, which the member of the same name hides inside this one.
    PerfectGuy = GetComponentInChildren<::PerfectGuy>(true);
    SexyWomen = GetComponentInChildren<::SexyWomen>(true);
    // Gather can run more than once, from Awake and from Init, so the list is emptied to avoid
    // duplicate sprites.
    skeletonSprites.clear();
    for (SkeletonSprite* sprite : GetComponentsInChildren<SkeletonSprite>(true)) skeletonSprites.emplace_back(sprite);
}

void PuzzleObject::Init() {
    // Covers an Init that comes before Awake; otherwise the parts would still be null and
    // everything below would be skipped.
    if (!_gathered) Gather();
    GetNode().SetActive(true);
    if (IsChangePos) {
        // The markers only lend their transforms to ShowResult, which reads them while they are
        // hidden.
        if (GuyPos) GuyPos->SetActive(false);
        if (WomenPos) WomenPos->SetActive(false);
    }
    if (GroupPuzzle) GroupPuzzle->SetActive(true);
    if (GroupResult) GroupResult->SetActive(false);
    // The returned copies are dropped; these two calls are made to refresh the cached points.
    ListPointDrawRect();
    ListHintPoints();
    if (PerfectGuy) PerfectGuy->AnimationStart();
    if (SexyWomen) SexyWomen->AnimationStart();
    for (const auto& sprite : skeletonSprites) {
        if (sprite) sprite->AnimationStart();
    }
}

void PuzzleObject::ShowResult() {
    if (GroupPuzzle) GroupPuzzle->SetActive(false);
    if (GroupResult) GroupResult->SetActive(true);

    if (PerfectGuy) PerfectGuy->AnimationResult();
    if (SexyWomen) SexyWomen->AnimationResult();
    for (const auto& sprite : skeletonSprites) {
        if (sprite) sprite->AnimationResult();
    }

    if (IsChangePos) {
        if (GuyPos && PerfectGuy) PerfectGuy->Transform().SetPosition(GuyPos->Transform().position());
        if (WomenPos && SexyWomen) SexyWomen->Transform().SetPosition(WomenPos->Transform().position());
        for (const auto& entry : resultTransforms) {
            // The same entries serve both flags: the marker's position is used under IsChangePos
            // and its scale under IsChangeScale.
            if (entry.sources && entry.transform) entry.sources->Transform().SetPosition(entry.transform->Transform().position());
        }
    }
    if (IsChangeScale) {
        if (PerfectGuy && GuyPos) PerfectGuy->Transform().localScale = GuyPos->Transform().localScale;
        for (const auto& entry : resultTransforms) {
            if (!entry.sources || !entry.transform) continue;
            const engine::Vector3 scale = entry.transform->Transform().localScale;
            // A marker scale of exactly (1, 1, 1) means no change: a sprite at scale 2 stays at 2.
            // The PerfectGuy line above has no such exception and copies a scale of 1 as well.
            if (!(scale.x == 1 && scale.y == 1 && scale.z == 1)) entry.sources->Transform().localScale = scale;
        }
    }
    BringToFront();
    if (GuyFlip && PerfectGuy) PerfectGuy->SetFlip();
    if (WomenFlip && SexyWomen) SexyWomen->SetFlip();
}

// Moves the chosen character to the end of its parent's children. For Tuesday each sprite is moved
// in turn, so sprites under one parent keep their list order and the last one ends up last.
void PuzzleObject::BringToFront() {
    switch (CharacterOnFront) {
        case ECharacter::Tuesday:
            for (const auto& sprite : skeletonSprites) {
                if (sprite) sprite->GetNode().SetAsLastSibling();
            }
            break;
        case ECharacter::SexyWomen:
            if (SexyWomen) SexyWomen->GetNode().SetAsLastSibling();
            break;
        case ECharacter::PerfectGuy:
            if (PerfectGuy) PerfectGuy->GetNode().SetAsLastSibling();
            break;
        case ECharacter::None:
            break;
    }
}

// Asks the DrawRect again on every call, so the result follows the current layout, and replaces
// the cache. Without a DrawRect the cache holds an empty list, which keeps the dereference below
// valid.
std::vector<engine::Vector2> PuzzleObject::ListPointDrawRect() {
    _drawRectPoints = _drawRect ? _drawRect->ListPoints() : std::vector<engine::Vector2>{};
    return *_drawRectPoints;
}

// Works like ListPointDrawRect, for the hint way-points: a fresh read, a new cache and a copy for
// the caller.
std::vector<engine::Vector2> PuzzleObject::ListHintPoints() {
    _hintPoints = _hintPointObj ? _hintPointObj->ListPoints() : std::vector<engine::Vector2>{};
    return *_hintPoints;
}
