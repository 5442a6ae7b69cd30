#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class CanvasScaleMode {
    // The canvas keeps its reference size and is scaled uniformly to fit inside the screen,
    // centred; the rest of the screen shows bars and nothing is drawn there.
    Letterbox,
    // One canvas unit is `scaleFactor` pixels; the canvas covers the whole screen.
    ConstantPixelSize,
};

// Decides how the canvas on the same node maps onto the screen.
class CanvasScaler : public Component {
public:
    CanvasScaleMode mode = CanvasScaleMode::Letterbox;
    Vector2 referenceResolution{1080, 1920};
    float scaleFactor = 1;

    struct Fit {
        float scale = 1;
        Vector2 size;      // canvas size in canvas units
        Rect screenArea;   // the part of the screen it covers, in pixels
    };
    Fit Compute(int screenWidth, int screenHeight) const;
};

}  // namespace engine
