#pragma once

#include "engine/ui/ScreenSize.h"

namespace engine {

class Component;

// The size of the drawable area, for code that comes with no object of its own. The size is
// world state (`World::Surface`): these calls answer for the current world, and without one for
// the 1080 × 1920 reference canvas. Engine components read their own world's size (`Of`), so
// worlds side by side each keep theirs.
class Screen {
public:
    static int Width();
    static int Height();
    // Resizes the current world's surface; without a world it logs an error line and does nothing.
    static void SetSize(int width, int height);
    static unsigned Version();

    // The size of the world `component` lives in; the current world's while it is not live yet (a
    // tree being built); the reference size when there is no world at all.
    static const ScreenSize& Of(const Component& component);

    static constexpr int DEFAULT_WIDTH = ScreenSize::DEFAULT_WIDTH;
    static constexpr int DEFAULT_HEIGHT = ScreenSize::DEFAULT_HEIGHT;
};

}  // namespace engine
