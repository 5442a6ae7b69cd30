/*
 * Chooses the camera a caller should use and converts between pixels and fractions of the screen.
 * The size is read through a kept pointer at each conversion, so the ScreenSize must outlive its
 * camera.
 */
#include "engine/ui/Camera.h"

#include "engine/Component.h"
#include "engine/World.h"
#include "engine/ui/ScreenSize.h"

namespace engine {

namespace {

// Answers with no world; it holds nothing that changes.
Camera& ReferenceCamera() {
    // Static because the camera below keeps a pointer to it.
    static const ScreenSize reference;
    static Camera camera(reference);
    return camera;
}

}  // namespace

Camera& Camera::Main() {
    World* world = World::TryCurrent();
    return world != nullptr ? world->MainCamera() : ReferenceCamera();
}

Camera& Camera::MainOf(const Component& component) {
    if (World* own = component.GetWorld()) return own->MainCamera();
    return Main();
}

// On a 1080 × 1920 screen (0.5, 0.5) becomes (540, 960).
Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return Vector3{viewport.x * static_cast<float>(_screen->Width()),
                   viewport.y * static_cast<float>(_screen->Height()), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return Vector3{screen.x / static_cast<float>(_screen->Width()), screen.y / static_cast<float>(_screen->Height()),
                   screen.z};
}

}  // namespace engine
