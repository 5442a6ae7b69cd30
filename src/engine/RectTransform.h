#pragma once

#include "engine/Math.h"

namespace engine {

class Node;

// Placement of a node in its parent's rectangle, as on a UI canvas: anchors (fractions of the
// parent rectangle), pivot (fraction of the own rectangle), size beyond the anchors and the
// anchored position of the pivot, plus local scale and rotation.
class RectTransform {
public:
    explicit RectTransform(Node& owner) : _owner(&owner) {}

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};
    Vector3 localScale{1, 1, 1};
    // Degrees. A rotation about y by 180 mirrors a flat graphic.
    Vector3 localEulerAngles{0, 0, 0};

    Node& GetNode() const { return *_owner; }

private:
    Node* _owner;
};

}  // namespace engine
