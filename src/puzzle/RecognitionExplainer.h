#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class GameController;
class UILineRenderer;
struct PuzzleJudgement;

namespace engine {
class Node;
class Text;
}  // namespace engine

// For level designers: draws the level's target polygon and hint way-points over the level and,
// after each drawing, says which test decided (best pattern and score against ScoreDetector,
// position share against ScorePos, size against ScoreSize × MultiScoreSize), each green or red.
// Also shows why a level could not be loaded.
class RecognitionExplainer : public engine::Component {
public:
    engine::Ref<GameController> Controller;
    std::string LoadError;

    // The panel's text after `judgement` (rich text).
    static std::string Explain(const PuzzleJudgement& judgement);
    const std::string& PanelText() const;

protected:
    void Update() override;

private:
    void Build();
    void ShowJudgement(const PuzzleJudgement& judgement);

    bool _built = false;
    engine::Ref<UILineRenderer> _target;
    engine::Ref<engine::Text> _panel;
};
