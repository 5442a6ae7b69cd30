#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "puzzle/ECharacter.h"
#include "puzzle/SkeletonSpriteTransform.h"

class DrawRect;
class HintPoints;
class PerfectGuy;
class SexyWomen;
class SkeletonSprite;

// The content of one level: where the missing thing belongs (DrawRect), the hint way-points
// (HintPoints), the puzzle and solved pictures and the animated characters. Passive: the game
// controller calls Init and ShowResult and reads the point lists. Settings come from the level
// template and are only read.
class PuzzleObject : public engine::Component {
public:
    bool GuyFlip = false;
    bool WomenFlip = false;
    bool IsChangePos = false;
    bool IsChangeScale = false;
    engine::Ref<engine::Node> GuyPos;
    engine::Ref<engine::Node> WomenPos;
    std::vector<SkeletonSpriteTransform> resultTransforms;
    ECharacter CharacterOnFront = ECharacter::None;
    bool IsEnNight = false;
    bool IsEnResultBright = false;
    float MultiScoreSize = 1;
    // The level's own thresholds in percent (score, position share, size), when it has them.
    std::vector<int> LevelDifficult;
    // Which puzzle this is: the stable name of its scene ("park") and of the thing missing in it
    // ("sun"); no two levels of the order share both. Empty when the level file does not say.
    std::string Scene;
    std::string Missing;
    // One line shown at the start of the level ("Give the snowman a nose").
    std::string Prompt;

    // Found when created, hidden descendants included.
    engine::Ref<::PerfectGuy> PerfectGuy;
    engine::Ref<::SexyWomen> SexyWomen;
    std::vector<engine::Ref<SkeletonSprite>> skeletonSprites;
    engine::Ref<engine::Node> GroupPuzzle;
    engine::Ref<engine::Node> GroupResult;

    void Init();
    void ShowResult();
    std::vector<engine::Vector2> ListPointDrawRect();
    std::vector<engine::Vector2> ListHintPoints();
    // None before the first Init.
    const std::optional<std::vector<engine::Vector2>>& DrawRectPoints() const { return _drawRectPoints; }
    const std::optional<std::vector<engine::Vector2>>& HintPoints() const { return _hintPoints; }

protected:
    void Awake() override;
    void Start() override { Init(); }

private:
    void Gather();
    void BringToFront();

    bool _gathered = false;
    engine::Ref<DrawRect> _drawRect;
    engine::Ref<::HintPoints> _hintPointObj;
    std::optional<std::vector<engine::Vector2>> _drawRectPoints;
    std::optional<std::vector<engine::Vector2>> _hintPoints;
};
