#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine
class PuzzleObject;

// The level's one-line prompt ("Give the snowman a nose") in a pill on the level canvas: it fades
// in when the level starts and out when the level is won. It stands just under the HUD's top bar
// (beside the target when the target reaches up there), else just above the HUD's bottom
// buttons, so it covers neither the HUD nor the place where the player draws; it never takes the
// pointer.
class LevelPrompt : public engine::Component {
public:
    static constexpr float FONT_SIZE = 44;
    // Longer prompts are set smaller, down to this size; a prompt that needs less does not fit.
    static constexpr float MIN_FONT_SIZE = 34;
    static constexpr float HEIGHT = 92;
    // Leaves the development build's debug button under the settings button free.
    static constexpr float MAX_WIDTH = 740;
    static constexpr float PADDING = 40;
    static constexpr float FADE_IN_DELAY = 0.35f;
    static constexpr float FADE_SECONDS = 0.3f;

    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Image> Pill;

    // A hidden prompt as a child of `canvas` (a 1080 × 1920 level canvas).
    static LevelPrompt& Build(engine::Node& canvas);

    // Shows `prompt` beside `target` (its bounding box on the canvas); an empty prompt hides it.
    void Show(const std::string& prompt, const std::optional<engine::Rect>& target);
    // Shows the puzzle's own prompt beside its target.
    void ShowFor(const PuzzleObject& puzzle);
    // Fades out and hides.
    void Hide();
    bool IsShown() const;

    // Whether `prompt` fits on the pill's one line at the smallest type size.
    static bool Fits(const std::string& prompt);
    // The type size `prompt` is set in: the largest from FONT_SIZE down that fits.
    static float FontSizeFor(const std::string& prompt);
    // Where the pill of `width` stands for a target box: its centre on the canvas.
    static engine::Vector2 Place(const std::optional<engine::Rect>& target, float width);
};
