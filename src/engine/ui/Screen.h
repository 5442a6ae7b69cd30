#pragma once

namespace engine {

// The size of the drawable area in pixels. The UI runtime sets it from the window (or the
// offscreen surface); until then it is the 1080 × 1920 reference canvas, so tests that build a
// canvas without a window work in reference units one-to-one.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // Bumped on every size change, so canvases know when to lay themselves out again.
    static unsigned Version();

    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;
};

}  // namespace engine
