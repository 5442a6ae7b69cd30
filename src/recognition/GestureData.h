#pragma once

#include <memory>
#include <vector>

#include "recognition/GestureLine.h"

// One drawing, or one pattern's shape. Lines are shared, not owned: the line orders tried during
// a search are several GestureData over the very same GestureLine objects.
struct GestureData {
    std::vector<std::shared_ptr<GestureLine>> lines;

    // The line drawn last. Throws std::out_of_range on a drawing without lines.
    GestureLine& LastLine() const;

    // A drawing of copied lines; handy for building drawings from plain point lists.
    static GestureData FromLines(const std::vector<GestureLine>& lines);
};
