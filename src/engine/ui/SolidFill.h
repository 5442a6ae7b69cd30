#pragma once

#include <SDL.h>

namespace engine {

// Large see-through fills (a popup's dimmer, a fade over the whole screen) drawn by SDL's
// software renderer. It blends a fill pixel by pixel in a generic loop, but blends a copy of an
// opaque picture with one alpha for the whole copy in a fast one, several times faster: such a
// fill is drawn as a copy of a picture of its colour, made once per colour and renderer.
class SolidFill {
public:
    // Fills smaller than this many pixels are drawn as fills: the copy would not pay.
    static constexpr int MIN_PIXELS = 256 * 256;
    // Colours held at once per renderer (each as large as the largest fill drawn in it).
    static constexpr int MAX_COLOURS = 2;

    // Draws `rect` (whole pixels) in `color` blended with its alpha over the current target of a
    // software renderer; false when the fill is not one for a copy (small, opaque or clear) or the
    // picture cannot be made, and the caller fills it.
    static bool Draw(SDL_Renderer* renderer, SDL_Color color, const SDL_Rect& rect);
    // Destroys the pictures made for `renderer`, before it goes away.
    static void ReleaseRenderer(SDL_Renderer* renderer);
};

}  // namespace engine
