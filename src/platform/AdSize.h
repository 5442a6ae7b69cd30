#pragma once

namespace platform {

// A banner's size in screen units of the 1080-wide reference canvas.
struct AdSize {
    // Asks for the full width of the screen.
    static constexpr int FULL_WIDTH = -1;
    int width = 0;
    int height = 0;
};

}  // namespace platform
