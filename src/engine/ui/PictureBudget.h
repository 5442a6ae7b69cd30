#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What one picture, font or text may cost. Art, fonts and texts come from files anyone can
// edit; a 120-byte SVG can declare a picture of many gigabytes. Beyond a bound a picture is drawn
// smaller where that is possible (its size is clamped, keeping its proportions) and refused
// otherwise, each time with one log line; so loading and drawing take bounded time and memory.
// The shipped assets stay far inside every bound (docs/limits.md).
struct PictureBudget {
    // A bitmap file (PNG, JPEG, …) read for a picture.
    static constexpr std::size_t BITMAP_FILE_BYTES = 16u << 20;
    // An SVG file or text: its size, and how many elements it may hold.
    static constexpr std::size_t SVG_BYTES = 1 << 20;
    static constexpr int SVG_ELEMENTS = 2000;
    // The largest side an SVG may declare, in pixels; a larger picture is taken as this size.
    static constexpr int SVG_DECLARED_SIDE = 4096;
    // A raster (picture or text) is at most this wide or high and holds at most this many
    // pixels; a picture or text drawn larger is rasterised smaller and stretched.
    static constexpr int RASTER_SIDE = 4096;
    static constexpr long long RASTER_PIXELS = 4096LL * 2048;
    // Text is set at most this many pixels high per line; larger type is drawn stretched.
    static constexpr int FONT_PIXELS = 512;
    // A font file larger than this is not opened.
    static constexpr std::size_t FONT_FILE_BYTES = 32u << 20;
    // All live textures together.
    static constexpr std::size_t TEXTURE_BYTES = std::size_t{512} << 20;

    // Why encoded bitmap bytes may not be decoded, or nothing. PNG and JPEG say their size in
    // their header: one past RASTER_SIDE or RASTER_PIXELS is refused before any pixel is
    // allocated. Other formats are bounded by their file size alone.
    static std::optional<std::string> BitmapViolation(std::string_view bytes);
};

}  // namespace engine
