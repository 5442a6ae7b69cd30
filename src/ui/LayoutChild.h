#pragma once

#include "engine/Math.h"

namespace engine {
class Component;
class DrivenRectTransformTracker;
class RectTransform;
}  // namespace engine

namespace PuzzleLevel::Layout {

// Puts one child of a layout at `position` in the layout node's space, centred on it (pivot and
// anchors at the middle), and records what the layout now drives.
void PlaceChild(engine::DrivenRectTransformTracker& tracker, const engine::Component& driver,
                engine::RectTransform& child, engine::Vector2 position);

}  // namespace PuzzleLevel::Layout
