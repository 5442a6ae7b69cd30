#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace engine {

// Chooses how a window is drawn. A GPU draws through SDL's accelerated renderer; where OpenGL
// itself is a software rasteriser (Mesa's llvmpipe or softpipe on a machine without a GPU driver,
// a virtual display), SDL's own software renderer presenting straight to the window's framebuffer
// draws the same frames for a fraction of the CPU (no shader emulation, no rasteriser threads).
// A renderer or framebuffer named in SDL's hints (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION)
// is left as chosen.
struct WindowRenderer {
    SDL_Renderer* renderer = nullptr;
    // What was chosen and why, for the log ("accelerated (opengl)", "software: ...").
    std::string description;

    static WindowRenderer Create(SDL_Window* window);
    // True for the GL_RENDERER names of software rasterisers.
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
};

}  // namespace engine
