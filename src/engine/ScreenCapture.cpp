/*
 * Copies a renderer's output into a temporary surface and has PngFile write it to a path.
 */
#include "engine/ScreenCapture.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/PngFile.h"

namespace engine {

bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path) {
    if (renderer == nullptr) return false;
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error(std::string("Screenshot: no output size: ") + SDL_GetError());
        return false;
    }
    // RGBA32 means the byte order R, G, B, A on either endianness. The read below asks for the
    // same format, so the pixels fit the surface as they come.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr) {
        Log::Error(std::string("Screenshot: cannot allocate: ") + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    // Failures from here on only clear ok, so the surface is freed on one path.
    if (!ok) {
        Log::Error(std::string("Screenshot: cannot read pixels: ") + SDL_GetError());
    } else if (!PngFile::Write(shot, path)) {
        Log::Error("Screenshot: " + path + " was not written");
        ok = false;
    } else {
        Log::Info("Screenshot written: " + path);
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
