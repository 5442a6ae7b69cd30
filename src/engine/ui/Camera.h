#pragma once

#include "engine/Math.h"

namespace engine {

class Component;
class ScreenSize;

// The main camera of a UI-only game: world space is screen space (pixels, origin lower-left,
// y up), so world ↔ screen is the identity and viewport points are fractions of the screen.
// Each world has its own (`World::MainCamera`), over its own surface's size.
class Camera {
public:
    explicit Camera(const ScreenSize& screen) : _screen(&screen) {}

    // The current world's camera; without a world, one over the 1080 × 1920 reference canvas.
    static Camera& Main();
    // The camera of the world `component` lives in (the current world's while it is not live).
    static Camera& MainOf(const Component& component);

    Vector3 WorldToScreenPoint(Vector3 world) const { return world; }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return screen; }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return ViewportToScreenPoint(viewport); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(world); }

private:
    const ScreenSize* _screen;
};

}  // namespace engine
