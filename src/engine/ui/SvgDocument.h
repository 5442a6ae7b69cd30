#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"

struct SDL_Surface;

namespace engine {

// An SVG text that passed the picture budget, with the size its root element declares. Reading
// one costs a scan of the text: nothing is rasterised until a raster of a given size is asked
// for, and then SDL2_image parses and draws it in one go at exactly that size.
class SvgDocument {
public:
    // The document, or nothing with `error` saying why: not an SVG document (no root element or
    // no end), larger than `PictureBudget::SVG_BYTES`, more than `PictureBudget::SVG_ELEMENTS`
    // elements, or no size declared (width and height, or a view box, in pixels or physical
    // units). A declared side past `PictureBudget::SVG_DECLARED_SIDE` is clamped (proportions
    // kept) and said in `warning`.
    static std::optional<SvgDocument> Read(std::string text, std::string& error, std::string& warning);

    const std::string& Text() const { return _text; }
    // In pixels (96 per inch, as the rasteriser counts them), within the budget.
    Vector2 DeclaredSize() const { return _size; }
    int ElementCount() const { return _elements; }

    // The drawing scaled to `width` × `height` pixels, clamped to the raster budget (keeping the
    // proportions asked for); null when SDL2_image cannot draw it.
    SDL_Surface* Rasterise(int width, int height) const;
    // `width` × `height` brought inside the raster budget, proportions kept.
    static void FitRaster(int& width, int& height);

private:
    SvgDocument() = default;
    std::string _text;
    Vector2 _size;
    int _elements = 0;
};

}  // namespace engine
