#pragma once

#include "engine/Math.h"

namespace engine {

// The main camera of a UI-only game: world space is screen space (pixels, origin lower-left,
// y up), so world ↔ screen is the identity and viewport points are fractions of the screen.
class Camera {
public:
    static Camera& Main();

    Vector3 WorldToScreenPoint(Vector3 world) const { return world; }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return screen; }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return ViewportToScreenPoint(viewport); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(world); }
};

}  // namespace engine
