/*
 * Places one layout child by fixing its anchors and pivot before its position.
 */
#include "ui/LayoutChild.h"

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/ui/DrivenRectTransformTracker.h"

namespace PuzzleLevel::Layout {

void PlaceChild(engine::DrivenRectTransformTracker& tracker, const engine::Component& driver,
                engine::RectTransform& child, engine::Vector2 position) {
    using engine::DrivenTransformProperties;
    // These flags match what is written below; a further property set here needs its flag too.
    tracker.Add(&driver, child,
                DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Anchors |
                    DrivenTransformProperties::Pivot);
    child.pivot = {0.5f, 0.5f};
    child.anchorMin = {0.5f, 0.5f};
    child.anchorMax = {0.5f, 0.5f};
    // Depth is reset to 0 along with the move.
    child.SetLocalPosition({position.x, position.y, 0});
}

}  // namespace PuzzleLevel::Layout
