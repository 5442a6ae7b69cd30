/*
 * Admits an SVG text by scanning it as plain characters, and later draws it at a chosen size. Read
 * checks byte count, root tag, element count and declared size in turn and stops at the first
 * refusal, so it returns a document only for text that passed. The size comes from width and
 * height through Attribute and Length, or else from the view box. Rasterise puts each requested
 * size through FitRaster before SDL2_image sees it.
 */
#include "engine/ui/SvgDocument.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/ui/PictureBudget.h"

namespace engine {

namespace {

// Pixels per unit, as the rasteriser converts lengths (96 pixels to the inch).
std::optional<float> PixelsPerUnit(const std::string& unit) {
    // By these factors 72pt, 6pc, 25.4mm and 1in all come to 96 pixels.
    if (unit.empty() || unit == "px") return 1.0f;
    if (unit == "pt") return 96.0f / 72.0f;
    if (unit == "pc") return 16.0f;
    if (unit == "mm") return 96.0f / 25.4f;
    if (unit == "cm") return 96.0f / 2.54f;
    if (unit == "in") return 96.0f;
    return std::nullopt;  // percentages and font-relative lengths say nothing on their own
}

// The value of attribute `name` of the root element's tag, when it has one.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    // In stroke-width="2" width="40" the first hit for width follows a hyphen and is passed over;
    // the second gives 40.
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by white space, followed by "=" and a quote.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const auto end = tag.find(tag[i], i + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in pixels: a positive finite number with an absolute unit (or none).
std::optional<float> Length(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const char* start = text->c_str();
    char* end = nullptr;
    const float value = std::strtof(start, &end);
    // Written as !(value > 0) so that NaN fails along with zero and negatives.
    if (end == start || !(value > 0) || !std::isfinite(value)) return std::nullopt;
    // What strtof left over is the unit: 10mm leaves mm and gives about 37.8 pixels, while 100%
    // leaves % and gives nothing, which sends Read to the view box.
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    const auto scale = PixelsPerUnit(unit);
    if (!scale) return std::nullopt;
    const float pixels = value * *scale;
    return std::isfinite(pixels) ? std::optional<float>(pixels) : std::nullopt;
}

// Four numbers parted by spaces or commas: 0 0 24 16 gives 24x16. The origin isn't used but has to
// be readable, as the size comes after it.
std::optional<Vector2> ViewBoxSize(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    float values[4] = {};
    const char* cursor = text->c_str();
    for (float& value : values) {
        while (*cursor == ' ' || *cursor == ',') ++cursor;
        char* end = nullptr;
        value = std::strtof(cursor, &end);
        if (end == cursor || !std::isfinite(value)) return std::nullopt;
        cursor = end;
    }
    if (!(values[2] > 0 && values[3] > 0)) return std::nullopt;
    return Vector2{values[2], values[3]};
}

// Elements are counted by their start tags: "<" followed by a letter.
int CountElements(const std::string& text, int stopAfter) {
    // Stops one past the limit, which is enough to tell that it was passed: with stopAfter 3 the
    // result is at most 4. Closing tags, comment openers and declarations have no letter after the
    // bracket and aren't counted.
    int count = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos && count <= stopAfter; at = text.find('<', at + 1)) {
        if (at + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 1]))) ++count;
    }
    return count;
}

// Whole pixels as text; a declared size may be far beyond any integer type (a view box of 1e32).
std::string Size(Vector2 size) {
    // The largest float has 39 digits before the point, so two sizes, the x and the terminator
    // take at most 80 characters.
    char text[96];
    std::snprintf(text, sizeof text, "%.0fx%.0f", std::ceil(static_cast<double>(size.x)), std::ceil(static_cast<double>(size.y)));
    return text;
}

}  // namespace

std::optional<SvgDocument> SvgDocument::Read(std::string text, std::string& error, std::string& warning) {
    warning.clear();
    if (text.size() > PictureBudget::SVG_BYTES) {
        error = "larger than " + std::to_string(PictureBudget::SVG_BYTES) + " bytes (" + std::to_string(text.size()) + " bytes)";
        return std::nullopt;
    }
    // Truncated or foreign text never reaches the rasteriser, which leaks on some malformed input.
    const auto open = text.find("<svg");
    const auto close = open == std::string::npos ? std::string::npos : text.find('>', open);
    if (close == std::string::npos || text.find("</svg>", close) == std::string::npos) {
        error = "not an SVG document";
        return std::nullopt;
    }
    const int elements = CountElements(text, PictureBudget::SVG_ELEMENTS);
    if (elements > PictureBudget::SVG_ELEMENTS) {
        error = "more than " + std::to_string(PictureBudget::SVG_ELEMENTS) + " elements";
        return std::nullopt;
    }
    const std::string tag = text.substr(open, close - open);
    const auto width = Length(Attribute(tag, "width"));
    const auto height = Length(Attribute(tag, "height"));
    std::optional<Vector2> size;
    if (width && height) size = Vector2{*width, *height};
    if (!size) size = ViewBoxSize(Attribute(tag, "viewBox"));
    if (!size) {
        error = "declares no size (width and height, or a viewBox)";
        return std::nullopt;
    }
    const float side = static_cast<float>(PictureBudget::SVG_DECLARED_SIDE);
    if (size->x > side || size->y > side) {
        const Vector2 declared = *size;
        // The smaller ratio fits both sides: were the limit 1000, 4000x2000 would get k = 0.25 and
        // become 1000x500. The floor of 1 keeps a very thin drawing from losing a side.
        const float k = std::min(side / size->x, side / size->y);
        *size = Vector2{std::max(1.0f, size->x * k), std::max(1.0f, size->y * k)};
        warning = "declares " + Size(declared) + " px, more than " + std::to_string(PictureBudget::SVG_DECLARED_SIDE) +
                  " a side; taken as " + Size(*size);
    }
    SvgDocument document;
    document._text = std::move(text);
    document._size = Vector2{std::ceil(size->x), std::ceil(size->y)};
    document._elements = elements;
    return document;
}

void SvgDocument::FitRaster(int& width, int& height) {
    // Raised to 1 first, as both are divisors below. The sums are done in double, where width
    // times height can't overflow as it could in int.
    width = std::max(1, width);
    height = std::max(1, height);
    double k = std::min({1.0, static_cast<double>(PictureBudget::RASTER_SIDE) / width,
                         static_cast<double>(PictureBudget::RASTER_SIDE) / height});
    const double pixels = static_cast<double>(width) * height * k * k;
    // The area shrinks with the square of k, hence the root. Were the limits 1000 a side and
    // 250000 pixels, 2000x1000 would first get k = 0.5 (500000 pixels), then about 0.354, and end
    // as 707x353.
    if (pixels > static_cast<double>(PictureBudget::RASTER_PIXELS)) k *= std::sqrt(static_cast<double>(PictureBudget::RASTER_PIXELS) / pixels);
    if (k < 1) {
        width = std::max(1, static_cast<int>(width * k));
        height = std::max(1, static_cast<int>(height * k));
    }
}

SDL_Surface* SvgDocument::Rasterise(int width, int height) const {
    FitRaster(width, height);
    // The stream points into _text without copying it, and IMG_LoadSizedSVG_RW leaves it open, so
    // it is closed here whether or not drawing worked.
    SDL_RWops* source = SDL_RWFromConstMem(_text.data(), static_cast<int>(_text.size()));
    if (source == nullptr) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    // A surface without pixels is freed and reported as a failure; otherwise the surface passes to
    // the caller.
    if (surface != nullptr && (surface->w <= 0 || surface->h <= 0)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace engine
