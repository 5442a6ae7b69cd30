#include "engine/ui/Camera.h"

#include "engine/ui/Screen.h"

namespace engine {

Camera& Camera::Main() {
    static Camera camera;
    return camera;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return Vector3{viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height()),
                   viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return Vector3{screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()),
                   screen.z};
}

}  // namespace engine
