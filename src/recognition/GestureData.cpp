/*
 * Reaches a drawing's last line and builds drawings from plain lines.
 */
#include "recognition/GestureData.h"

#include <stdexcept>

GestureLine& GestureData::LastLine() const {
    if (lines.empty() || !lines.back()) throw std::out_of_range("GestureData::LastLine on a drawing without lines");
    return *lines.back();
}

GestureData GestureData::FromLines(const std::vector<GestureLine>& source) {
    GestureData data;
    data.lines.reserve(source.size());
    // Each line is copied into a new shared object, so changing the drawing leaves `source` as it
    // was.
    for (const GestureLine& line : source) data.lines.push_back(std::make_shared<GestureLine>(line));
    return data;
}
