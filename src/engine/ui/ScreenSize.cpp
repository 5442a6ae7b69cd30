/*
 * Stores the clamped size and raises the version only if that result differs, so repeating a size
 * of 0 × 0 counts once at most.
 */
#include "engine/ui/ScreenSize.h"

#include <algorithm>

namespace engine {

void ScreenSize::Set(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    ++_version;
}

}  // namespace engine
