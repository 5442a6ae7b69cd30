#pragma once

#include <string>
#include <vector>

#include "recognition/GestureData.h"

// A stored pattern: authored content loaded from an asset, compared with drawings by the
// recogniser. `name` is the asset name; the drawing judge reads it to choose how size is measured.
struct GesturePattern {
    std::string name;
    std::string id;
    std::vector<Vector2> points;
    GestureData gesture;
    bool useLinesOrder = false;
    bool useLinesDirections = false;
};
