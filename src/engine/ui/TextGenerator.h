#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

class Texture;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// How to lay out and draw a text, in pixels.
struct TextSettings {
    int pixelSize = 32;
    // The label's font size in its own units, which <size=N> tags are given in; 0: pixels.
    float fontSizeUnits = 0;
    FontStyle fontStyle = FontStyle::Normal;
    // Colour of text outside colour tags.
    Color color = Color::White();
    bool richText = true;
    // Wrap lines at word boundaries to `wrapWidth` pixels (a word wider than a line is split).
    bool wrap = true;
    int wrapWidth = 0;
    // Drop the lines that do not fit in `maxHeight` pixels; 0 keeps them all.
    int maxHeight = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool operator==(const TextSettings&) const = default;
};

struct TextRaster {
    // Null for an empty text (or when no font could be opened).
    std::shared_ptr<Texture> texture;
    int width = 0;
    int height = 0;
    int lineCount = 0;
    // Raster pixels per pixel asked for: below 1 when the text was set smaller to fit the
    // picture budget (then it is drawn stretched by 1 / scale).
    float scale = 1;
};

// Lays text out into lines and draws it with SDL2_ttf into one texture, each line aligned
// horizontally within the widest line.
TextRaster RasteriseText(const std::string& text, const TextSettings& settings);
// The size in pixels the text would take, without drawing it.
Vector2 MeasureText(const std::string& text, const TextSettings& settings);

}  // namespace engine
