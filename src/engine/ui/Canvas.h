#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class World;

// The root of a UI tree drawn over the screen. Its node must be a scene root; the canvas places
// that node so that its rectangle covers the screen as the canvas scaler on the same node says
// (without a scaler: one unit per pixel over the whole screen). Canvases draw in ascending
// `sortingOrder`; at equal order, those of the active scene first, then the persistent scene,
// each in hierarchy order.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    float ScaleFactor() const { return _scale; }
    // The part of the screen the canvas covers, in pixels (y up).
    Rect ScreenArea() const { return _screenArea; }
    // Whether drawing and pointer hits are limited to `ScreenArea` (the letterbox bars).
    bool ClipsToScreenArea() const { return _clips; }

    // Lays the root node out for the current screen size.
    void ApplyScreen();

    // Live root canvases of the world's scenes, bottom first.
    static std::vector<Canvas*> RootCanvases(World& world);

protected:
    void Awake() override { ApplyScreen(); }
    void OnEnable() override { ApplyScreen(); }
    void Update() override { ApplyScreen(); }

private:
    float _scale = 1;
    Rect _screenArea{};
    bool _clips = false;
};

}  // namespace engine
