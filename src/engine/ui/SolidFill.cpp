/*
 * Draws translucent solid rectangles by copying from cached one-colour textures, with the alpha
 * applied at draw time. Draw reuses a large enough swatch of the same renderer and colour or makes
 * one, and returns false when the fill was declined or failed. The shared list owns its textures,
 * so ReleaseRenderer has to run before a renderer is destroyed, as SDL frees that renderer's
 * textures with it.
 */
#include "engine/ui/SolidFill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// Alpha is left out, so one swatch serves a colour at each opacity.
struct Swatch {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    int width;
    int height;
    Uint8 r, g, b;
};

// Frame thread only, as the renderers are. Most recently used first.
std::vector<Swatch>& Swatches() {
    static std::vector<Swatch> swatches;
    return swatches;
}

SDL_Texture* MakeSwatch(SDL_Renderer* renderer, SDL_Color color, int width, int height) {
    // No alpha channel: a copy blended with one alpha takes the renderer's fast path.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return nullptr;
    // Red, green and blue fill the low three bytes and the top one is unused: 255, 128, 0 becomes
    // 0x00ff8000.
    const std::uint32_t pixel = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixel);
    // The last argument is the row length in bytes, four per pixel.
    if (SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

bool SolidFill::Draw(SDL_Renderer* renderer, SDL_Color color, const SDL_Rect& rect) {
    if (color.a == 0 || color.a == 255 || rect.w <= 0 || rect.h <= 0 || rect.w * rect.h < MIN_PIXELS) return false;
    auto& swatches = Swatches();
    auto found = std::find_if(swatches.begin(), swatches.end(), [&](const Swatch& s) {
        return s.renderer == renderer && s.r == color.r && s.g == color.g && s.b == color.b && s.width >= rect.w &&
               s.height >= rect.h;
    });
    if (found == swatches.end()) {
        // Made as large as the screen, so that fills of any size in it share one picture.
        int width = rect.w;
        int height = rect.h;
        if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
            width = rect.w;
            height = rect.h;
        }
        // The swatch must cover the fill even beyond the output: an 800 × 600 output and a 1000 ×
        // 50 fill give 1000 × 600.
        width = std::max(width, rect.w);
        height = std::max(height, rect.h);
        SDL_Texture* texture = MakeSwatch(renderer, color, width, height);
        if (texture == nullptr) return false;
        int held = 0;
        for (auto it = swatches.begin(); it != swatches.end();) {
            // Only this renderer's swatches are counted, newest first. With a limit of 4, the
            // fourth and later ones go, leaving three and room for the new one.
            if (it->renderer == renderer && ++held >= MAX_COLOURS) {
                SDL_DestroyTexture(it->texture);
                it = swatches.erase(it);
            } else {
                ++it;
            }
        }
        swatches.insert(swatches.begin(), Swatch{renderer, texture, width, height, color.r, color.g, color.b});
        found = swatches.begin();
    } else if (found != swatches.begin()) {
        // Moves the hit to the front and keeps the rest in order: A, B, C becomes C, A, B. `found`
        // then points at another entry and must be reset.
        std::rotate(swatches.begin(), found, found + 1);
        found = swatches.begin();
    }
    // The alpha stays on the texture between draws, so it is set each time.
    SDL_SetTextureAlphaMod(found->texture, color.a);
    // Source and target sizes match, so the copy needs no scaling.
    const SDL_Rect source{0, 0, rect.w, rect.h};
    return SDL_RenderCopy(renderer, found->texture, &source, &rect) == 0;
}

void SolidFill::ReleaseRenderer(SDL_Renderer* renderer) {
    auto& swatches = Swatches();
    for (auto it = swatches.begin(); it != swatches.end();) {
        if (it->renderer == renderer) {
            SDL_DestroyTexture(it->texture);
            it = swatches.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
