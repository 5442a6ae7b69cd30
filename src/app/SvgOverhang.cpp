/*
 * Measures how far a drawing spills over its frame by rasterising it. The box is read from the
 * root tag, the tag is rewritten with a wider box, SDL_image draws the result, and opaque pixels
 * outside the original box raise that side's overhang. A failure on the way gives no result.
 */
#include "app/SvgOverhang.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

namespace app {
namespace {

// The long side of the widened drawing in pixels: the original box gets half of it.
constexpr int RASTER_PIXELS = 480;

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

// The leading number of an attribute, with a unit ignored: "100px" gives 100. The whitespace
// required before the name keeps `stroke-width` from passing for `width`.
std::optional<float> Attribute(const std::string& tag, const char* name) {
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*\"\\s*([-+0-9.eE]+)");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(match[1].str().c_str(), &end);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Box> ViewBox(const std::string& tag) {
    const std::regex pattern("\\sviewBox\\s*=\\s*\"([^\"]*)\"");
    std::smatch match;
    if (std::regex_search(tag, match, pattern)) {
        Box box;
        // Skipped separators do not count, so 4 means that all four numbers were read. A view box
        // that is present but malformed or without area refuses the drawing rather than falling
        // back on width and height.
        if (std::sscanf(match[1].str().c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &box.x, &box.y, &box.width, &box.height) == 4 &&
            box.width > 0 && box.height > 0) {
            return box;
        }
        return std::nullopt;
    }
    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    if (!width || !height || !(*width > 0 && *height > 0)) return std::nullopt;
    return Box{0, 0, *width, *height};
}

// The root element without its size, view box and aspect attributes, which are set anew.
std::string WithoutFrame(std::string tag) {
    static const std::regex frame("\\s(width|height|viewBox|preserveAspectRatio)\\s*=\\s*\"[^\"]*\"");
    return std::regex_replace(tag, frame, "");
}

}  // namespace

std::optional<SvgOverhang::Sides> SvgOverhang::Measure(const std::string& svg) {
    const auto open = svg.find("<svg");
    const auto close = open == std::string::npos ? std::string::npos : svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string tag = svg.substr(open, close - open);
    const auto box = ViewBox(tag);
    if (!box) return std::nullopt;

    const Box wide{box->x - MARGIN * box->width, box->y - MARGIN * box->height, box->width * (1 + 2 * MARGIN),
                   box->height * (1 + 2 * MARGIN)};
    // A 100 by 50 box at the origin becomes 200 by 100 from (-50, -25); the scale is 480 / 200 =
    // 2.4 and the raster 480 by 240. The original box then spans columns 120 to 360 and rows 60 to
    // 180.
    const float scale = static_cast<float>(RASTER_PIXELS) / std::max(wide.width, wide.height);
    const int pixelsW = std::max(8, static_cast<int>(std::lround(wide.width * scale)));
    const int pixelsH = std::max(8, static_cast<int>(std::lround(wide.height * scale)));
    char frame[160];
    // Rounding and the 8-pixel minimum can change the proportions; with "none" the box still fills
    // the raster, so each axis can be mapped back by its own scale.
    std::snprintf(frame, sizeof frame, " width=\"%d\" height=\"%d\" viewBox=\"%g %g %g %g\" preserveAspectRatio=\"none\"", pixelsW,
                  pixelsH, static_cast<double>(wide.x), static_cast<double>(wide.y), static_cast<double>(wide.width),
                  static_cast<double>(wide.height));
    const std::string widened = svg.substr(0, open) + "<svg" + frame + WithoutFrame(tag.substr(4)) + svg.substr(close);

    // The stream reads from `widened` without copying it, and the SVG loader leaves it open, so it
    // is closed here whether or not the drawing worked.
    SDL_RWops* source = SDL_RWFromConstMem(widened.data(), static_cast<int>(widened.size()));
    SDL_Surface* drawn = source != nullptr ? IMG_LoadSizedSVG_RW(source, pixelsW, pixelsH) : nullptr;
    if (source != nullptr) SDL_RWclose(source);
    if (drawn == nullptr) return std::nullopt;
    // RGBA32 fixes the order in memory: alpha is byte 3 of a pixel on any platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) return std::nullopt;

    // The original box inside the widened raster, in pixels.
    const float sx = static_cast<float>(rgba->w) / wide.width, sy = static_cast<float>(rgba->h) / wide.height;
    const float left = (box->x - wide.x) * sx, right = left + box->width * sx;
    const float top = (box->y - wide.y) * sy, bottom = top + box->height * sy;
    Sides sides;
    for (int row = 0; row < rgba->h; ++row) {
        const auto* pixels = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        const float cy = static_cast<float>(row) + 0.5f;
        for (int col = 0; col < rgba->w; ++col) {
            if (pixels[col * 4 + 3] < OPAQUE_ALPHA) continue;
            const float cx = static_cast<float>(col) + 0.5f;
            // Negative for a pixel inside that edge, so the side stays at 0. In the 100 by 50
            // example, column 383 has its centre at 383.5 and gives (383.5 - 360) / 240, about
            // 0.098, on the right.
            sides.left = std::max(sides.left, (left - cx) / (box->width * sx));
            sides.right = std::max(sides.right, (cx - right) / (box->width * sx));
            sides.top = std::max(sides.top, (top - cy) / (box->height * sy));
            sides.bottom = std::max(sides.bottom, (cy - bottom) / (box->height * sy));
        }
    }
    SDL_FreeSurface(rgba);
    return sides;
}

}  // namespace app
