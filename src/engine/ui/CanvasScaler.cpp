/*
 * Works out the scale, the canvas size in units and the centred pixel rectangle for a given screen
 * size.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace engine {

CanvasScaler::Fit CanvasScaler::Compute(int screenWidth, int screenHeight) const {
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    Fit fit;
    if (mode == CanvasScaleMode::Letterbox && referenceResolution.x > 0 && referenceResolution.y > 0) {
        // The smaller ratio fits both sides: 1080 × 1920 on a 1080 × 2400 screen gives min(1,
        // 1.25) = 1, leaving 240 pixels above and below.
        fit.scale = std::min(w / referenceResolution.x, h / referenceResolution.y);
        fit.size = referenceResolution;
    } else {
        fit.scale = scaleFactor > 0 ? scaleFactor : 1;
        fit.size = Vector2{w / fit.scale, h / fit.scale};
    }
    const float coveredW = fit.size.x * fit.scale;
    const float coveredH = fit.size.y * fit.scale;
    fit.screenArea = Rect{(w - coveredW) / 2, (h - coveredH) / 2, coveredW, coveredH};
    return fit;
}

}  // namespace engine
