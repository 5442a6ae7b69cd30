#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/ui/TextGenerator.h"

namespace engine {
class Image;
class Node;
class Text;
class World;
}  // namespace engine

// Building blocks of the simulated network's overlays, on the 1080 × 1920 reference canvas.
namespace platform::AdOverlayParts {

// A root of `world`'s persistent scene carrying a letterboxed canvas drawn at `sortingOrder`.
engine::Node& CreateRoot(engine::World& world, const std::string& name, int sortingOrder);
// A child of `parent` whose pivot sits at `position` from the anchor point `anchor`.
engine::Node& Place(engine::Node& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 size);
// A child covering `parent`.
engine::Node& Stretch(engine::Node& parent, const std::string& name);
// An image of the art at `spritePath` (a plain rectangle of `color` without one).
engine::Image& AddImage(engine::Node& node, const std::string& spritePath, engine::Color color = engine::Color::White());
engine::Text& AddLabel(engine::Node& node, const std::string& text, float fontSize, engine::Color color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// `#rrggbb` as a colour.
constexpr engine::Color Rgb(int rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

}  // namespace platform::AdOverlayParts
