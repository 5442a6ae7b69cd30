#pragma once

namespace engine {

// The size in pixels of one world's drawable area (its window or offscreen surface). Each world
// has its own, so worlds side by side lay out and map input for their own surface. It starts as
// the 1080 × 1920 reference canvas, so a canvas built without a window works in reference units
// one-to-one.
class ScreenSize {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Bumped on every change, so canvases know when to lay themselves out again.
    unsigned Version() const { return _version; }

    // Sizes below one pixel are taken as one: a minimised window must not divide by zero.
    void Set(int width, int height);

private:
    int _width = DEFAULT_WIDTH;
    int _height = DEFAULT_HEIGHT;
    unsigned _version = 1;
};

}  // namespace engine
