#pragma once

#include <vector>

#include "recognition/Vector2.h"

// One stroke of a drawing or of a pattern's shape.
struct GestureLine {
    std::vector<Vector2> points;
    // A loop: normalisation adds a closing point and scoring tries every starting point.
    bool closedLine = false;
};
