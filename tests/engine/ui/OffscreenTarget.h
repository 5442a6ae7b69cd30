#pragma once

#include <SDL.h>

#include <cstdint>

namespace test {

// A software renderer drawing into a surface, as the game runs headless.
struct OffscreenTarget {
    OffscreenTarget(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~OffscreenTarget() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // The pixel at (x, y) counted from the lower-left corner (y up, as the UI counts).
    SDL_Color At(int x, int y) const {
        const int row = surface->h - 1 - y;
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace test
