#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

// Small builders for the single-scene modes' own UI on the 1080 x 1920 canvas (positions from the
// canvas's lower-left corner), with the game's UI art under art/ui/.
struct SceneWidgets {
    // A picture that does not catch the pointer; `sprite` a resource path.
    static engine::Image& Art(engine::Node& node, const std::string& sprite);
    // Bold, centred, one line unless it contains line breaks.
    static engine::Text& Label(engine::Node& parent, const std::string& name, const std::string& content,
                               engine::Vector2 centre, engine::Vector2 size, float fontSize, engine::Color colour);
    // A pill button with an icon on the left and a label.
    static engine::Button& PillButton(engine::Node& parent, const std::string& name, const std::string& sprite,
                                      const std::string& icon, const std::string& label, engine::Vector2 centre);
};
