#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class DrawDetector;
class UILineRenderer;
struct PuzzleJudgement;

namespace engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

// Shows the player why a drawing was refused: the stroke stays where it was drawn, turns red,
// shakes and fades, and a short caption beside it names the test that decided, in a player's
// words. Lasts CUE_SECONDS, never takes the pointer (the next stroke starts at once and draws
// over it) and is replaced by the next judgement; an accepted drawing shows nothing. Put the
// node over the level picture and under the drawing surface, stretched over the canvas, and the
// caption layer over everything of the level.
class RejectionCue : public engine::Component {
public:
    static constexpr float TURN_SECONDS = 0.12f;
    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float HOLD_SECONDS = 0.5f;
    static constexpr float FADE_SECONDS = 0.45f;
    static constexpr float CUE_SECONDS = SHAKE_SECONDS + HOLD_SECONDS + FADE_SECONDS;

    // The surface whose stroke is shown (read while the judgement is being delivered).
    engine::Ref<DrawDetector> Detector;
    // Where the caption goes: a node stretched over the canvas above the hint dots and the hand,
    // so nothing covers the words; without one, over the stroke in this node.
    engine::Ref<engine::Node> CaptionLayer;
    float LineThickness = 16;

    // Starts the cue for `judgement`; clears a running one when the drawing was accepted.
    void Show(const PuzzleJudgement& judgement);
    void Hide();
    // The caption for `judgement`; empty for an accepted drawing.
    static std::string Caption(const PuzzleJudgement& judgement);

    bool IsShowing() const;
    const std::string& CaptionText() const { return _captionText; }
    UILineRenderer* Stroke() const { return _line.Get(); }

private:
    void Build();
    void SetShown(bool shown);
    void PlaceCaption(const engine::Rect& strokeBox);

    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::CanvasGroup> _captionGroup;
    engine::Ref<engine::Node> _strokeNode;
    engine::Ref<UILineRenderer> _line;
    engine::Ref<engine::Node> _captionNode;
    engine::Ref<engine::Text> _text;
    std::string _captionText;
};
