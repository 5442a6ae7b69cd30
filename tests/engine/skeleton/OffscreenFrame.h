#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/World.h"
#include "engine/ui/Renderer.h"

namespace test {

// A software renderer on an RGBA surface, for tests that look at what the UI drew.
class OffscreenFrame {
public:
    OffscreenFrame(int width, int height)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          _sdl(SDL_CreateSoftwareRenderer(_surface)),
          _renderer(std::make_unique<engine::Renderer>(_sdl)) {}
    ~OffscreenFrame() {
        _renderer.reset();
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_surface);
    }
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    void Draw(engine::World& world) { _renderer->DrawFrame(world); }

    // The pixel at (x, y) with y counted up from the bottom, like the UI.
    SDL_Color At(int x, int yUp) const {
        const int y = _surface->h - 1 - yUp;
        const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
        const Uint8* p = row + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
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
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    SDL_Surface* Surface() const { return _surface; }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _sdl;
    std::unique_ptr<engine::Renderer> _renderer;
};

}  // namespace test
