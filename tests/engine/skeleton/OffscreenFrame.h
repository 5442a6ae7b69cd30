#pragma once

#include <functional>
#include <memory>

#include "../ui/OffscreenTarget.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/ui/Renderer.h"

namespace test {

// The UI renderer drawing a world into an offscreen target, for tests that look at what it drew.
class OffscreenFrame {
public:
    OffscreenFrame(int width, int height) : _target(width, height), _renderer(std::make_unique<engine::Renderer>(_target.renderer)) {
        _renderer->SetScreenFormat(_target.surface->format->format);
    }
    ~OffscreenFrame() { _renderer.reset(); }  // before the target's SDL renderer goes
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    void Draw(engine::World& world) { _renderer->DrawFrame(world); }
    // The pixel at (x, y) with y counted up from the bottom, like the UI.
    SDL_Color At(int x, int yUp) const { return _target.At(x, yUp); }
    // How many pixels of the rectangle (y up) satisfy `test`.
    int Count(engine::Rect area, const std::function<bool(SDL_Color)>& test) const {
        int count = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                if (test(At(x, y))) ++count;
            }
        }
        return count;
    }

private:
    OffscreenTarget _target;
    std::unique_ptr<engine::Renderer> _renderer;
};

}  // namespace test
