/*
 * Fits a canvas to the screen of its world: scale and covered area come from the scaler, or are
 * one unit per pixel without one, and go into the root node's transform. Awake, OnEnable and
 * Update all redo this, so values set on those transform fields by hand are overwritten.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace engine {

void Canvas::ApplyScreen() {
    // The canvas covers its own world's surface, whichever world is current.
    const ScreenSize& screen = Screen::Of(*this);
    const int width = screen.Width();
    const int height = screen.Height();
    CanvasScaler::Fit fit;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler != nullptr) {
        fit = scaler->Compute(width, height);
    } else {
        fit.scale = 1;
        fit.size = Vector2{static_cast<float>(width), static_cast<float>(height)};
        fit.screenArea = Rect{0, 0, fit.size.x, fit.size.y};
    }
    // Stored ahead of the parent check, so nested canvases report these values too.
    _scale = fit.scale;
    _screenArea = fit.screenArea;
    _clips = scaler != nullptr && scaler->mode == CanvasScaleMode::Letterbox;
    if (GetNode().Parent() != nullptr) return;  // a nested canvas is laid out by its parent
    RectTransform& t = Transform();
    t.anchorMin = Vector2{0, 0};
    t.anchorMax = Vector2{0, 0};
    t.pivot = Vector2{0.5f, 0.5f};
    t.sizeDelta = fit.size;
    // The anchors sit in the lower-left corner and the pivot in the middle: an area of (0, 240,
    // 1080, 1920) gives position (540, 1200).
    t.anchoredPosition = fit.screenArea.center();
    t.localScale = Vector3{fit.scale, fit.scale, fit.scale};
    t.localEulerAngles = Vector3{};
    t.localZ = 0;
}

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>()) {
        if (!canvas->Enabled() || canvas->GetNode().Parent() != nullptr) continue;
        roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace engine
