#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Prefabs.h"

// Shows the hint: one dot at every hint way-point, so the outline of the missing thing shows.
class HintObject : public engine::Component {
public:
    // Template of one hint dot.
    engine::Prefab _pointObj;

    // Dots at `points` (world space); nothing happens for an empty list.
    void ShowHint(const std::vector<engine::Vector2>& points);
    // Removes every dot (at the end of the frame).
    void Clear();
    // Hides the node; the dots stay until the next ShowHint.
    void Hide();
};
