#pragma once

#include <string>
#include <vector>

#include "recognition/GestureData.h"

// A stored pattern: authored content loaded from an asset, compared with drawings by the
// recogniser. `name` is the asset name; the drawing judge reads it to choose how size is measured.
struct GesturePattern {
    std::string name;
    std::string id;
    // What a player calls the shape, with its article ("a circle"); empty when the asset has none.
    std::string friendlyName;
    std::vector<Vector2> points;
    GestureData gesture;
    bool useLinesOrder = false;
    bool useLinesDirections = false;
};
