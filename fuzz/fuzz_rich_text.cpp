// Rich text and text layout: any text split into styled runs, stripped of its tags, measured and,
// when it would stay a small picture, drawn with the game's font. Sizes are capped here so the
// target explores the parser and the layout rather than the size of one texture.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextGenerator.h"

namespace {

constexpr float MAX_PIXEL_SIZE = 256;
constexpr int MAX_RASTER_SIDE = 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    UseShippedAssets();
    if (size < 2) return 0;
    // First byte: the layout's options; the rest is the text.
    const std::uint8_t options = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    engine::TextSettings settings;
    settings.pixelSize = 8 + (options & 0x1f);
    settings.fontSizeUnits = (options & 0x20) ? 40.0f : 0.0f;
    settings.richText = (options & 0x40) != 0;
    settings.wrap = (options & 0x80) != 0;
    settings.wrapWidth = 200;
    settings.alignment = static_cast<engine::TextAnchor>(options % 9);
    settings.fontStyle = static_cast<engine::FontStyle>((options >> 3) % 4);

    const auto runs = engine::ParseRichText(text, engine::Color::White(), settings.fontSizeUnits > 0 ? settings.fontSizeUnits : 1);
    float largest = 1;
    for (const engine::TextRun& run : runs) {
        if (!(run.sizeScale > 0) || !std::isfinite(run.sizeScale)) __builtin_trap();  // every run has a drawable size
        largest = std::max(largest, run.sizeScale);
    }
    (void)engine::StripRichText(text);
    if (settings.richText && static_cast<float>(settings.pixelSize) * largest > MAX_PIXEL_SIZE) return 0;
    const engine::Vector2 measured = engine::MeasureText(text, settings);
    if (!std::isfinite(measured.x) || !std::isfinite(measured.y) || measured.x < 0 || measured.y < 0) __builtin_trap();
    if (measured.x > MAX_RASTER_SIDE || measured.y > MAX_RASTER_SIDE) return 0;
    const engine::TextRaster raster = engine::RasteriseText(text, settings);
    if (raster.width < 0 || raster.height < 0 || raster.lineCount < 0) __builtin_trap();
    return 0;
}
