/*
 * Puts together ready-made pictures, labels and pill buttons for scenes laid out by hand. Label
 * and PillButton position their nodes through LevelShell::Place, and PillButton is composed of the
 * other two, with its icon and label as children of the pill. Each builder returns the component
 * it added, so callers can adjust it afterwards.
 */
#include "scenes/SceneWidgets.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "scenes/LevelShell.h"

namespace {

constexpr engine::Color WHITE{1, 1, 1, 1};

}  // namespace

engine::Image& SceneWidgets::Art(engine::Node& node, const std::string& sprite) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Load(sprite));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Text& SceneWidgets::Label(engine::Node& parent, const std::string& name, const std::string& content,
                                  engine::Vector2 centre, engine::Vector2 size, float fontSize, engine::Color colour) {
    auto& text = LevelShell::Place(parent, name, centre, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.fontStyle = engine::FontStyle::Bold;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    text.SetColor(colour);
    text.SetText(content);
    return text;
}

engine::Button& SceneWidgets::PillButton(engine::Node& parent, const std::string& name, const std::string& sprite,
                                         const std::string& icon, const std::string& label, engine::Vector2 centre) {
    constexpr engine::Vector2 SIZE{420, 150};
    engine::Node& node = LevelShell::Place(parent, name, centre, SIZE);
    auto& image = Art(node, sprite);
    // Art switches pointer hits off; the pill itself has to catch them for the button to be
    // pressed.
    image.raycastTarget = true;
    auto& button = node.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // Measured from the pill's lower-left corner: the icon is centred at (78, 81) and the label at
    // (252, 81).
    Art(LevelShell::Place(node, "Icon", {SIZE.x / 2 - 132, SIZE.y / 2 + 6}, {86, 86}), icon);
    Label(node, "Label", label, {SIZE.x / 2 + 42, SIZE.y / 2 + 6}, {240, 90}, 54, WHITE).horizontalOverflow =
        engine::HorizontalWrapMode::Overflow;
    return button;
}
