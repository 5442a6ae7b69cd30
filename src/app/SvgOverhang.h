#pragma once

#include <optional>
#include <string>

namespace app {

// How far an SVG drawing reaches past its own view box: what the frame of the picture cuts off
// when it is drawn. Found by drawing the document with its view box widened on every side and
// looking for opaque pixels outside the original box, so strokes, caps and curves count as drawn.
class SvgOverhang {
public:
    // Each side's overhang as a share of the view box's width (left, right) or height (bottom,
    // top); 0 when nothing reaches past that side. Bottom and top are as seen on screen.
    struct Sides {
        float left = 0;
        float right = 0;
        float bottom = 0;
        float top = 0;
    };

    // Pixels of at least this opacity count as drawn: an antialiased fringe does not.
    static constexpr int OPAQUE_ALPHA = 128;
    // Each side is widened by this share of the box, so larger overhangs are measured as this.
    static constexpr float MARGIN = 0.5f;

    // None when the document has no usable root element (no view box, width or height) or
    // cannot be drawn.
    static std::optional<Sides> Measure(const std::string& svg);
};

}  // namespace app
