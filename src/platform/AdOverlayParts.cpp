/*
 * Small builders for overlay nodes: a root with its own canvas in the persistent scene, children
 * placed at a point or stretched over their parent, and images and labels put on them. Each
 * returns a reference to what it made, so callers can nest nodes or adjust the defaults.
 */
#include "platform/AdOverlayParts.h"

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace platform::AdOverlayParts {

engine::Node& CreateRoot(engine::World& world, const std::string& name, int sortingOrder) {
    engine::Node& root = world.PersistentScene().CreateRoot(name);
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return root;
}

engine::Node& Place(engine::Node& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 size) {
    engine::Node& node = parent.CreateChild(name);
    auto& t = node.Transform();
    // Equal anchors pin the node to one point of the parent, so `size` is its full size and
    // `position` the offset of its centre from that point.
    t.anchorMin = t.anchorMax = anchor;
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return node;
}

engine::Node& Stretch(engine::Node& parent, const std::string& name) {
    engine::Node& node = parent.CreateChild(name);
    auto& t = node.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    // With the anchors on opposite corners, a zero delta makes the node exactly as large as its
    // parent.
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
    return node;
}

engine::Image& AddImage(engine::Node& node, const std::string& spritePath, engine::Color color) {
    auto& image = node.AddComponent<engine::Image>();
    // An empty path loads nothing and leaves an image with only its colour.
    if (!spritePath.empty()) image.SetSprite(engine::Sprite::Load(spritePath));
    image.SetColor(color);
    image.preserveAspect = true;
    // Pictures take no pointer hits by default; a caller that needs a pressable one must turn this
    // on again.
    image.raycastTarget = false;
    return image;
}

engine::Text& AddLabel(engine::Node& node, const std::string& text, float fontSize, engine::Color color,
                       engine::TextAnchor alignment) {
    auto& label = node.AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.SetColor(color);
    label.SetText(text);
    label.raycastTarget = false;
    return label;
}

}  // namespace platform::AdOverlayParts
