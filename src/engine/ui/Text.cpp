/*
 * Draws a label from a cached raster, rebuilt when the text or the settings derived from the
 * fields differ. SettingsFor converts canvas units to pixels, the text generator measures or
 * rasterises with them, and PlacedRect puts the result in the label's rectangle. The style fields
 * are public and have no setters, so Render compares fresh settings each time instead of relying
 * on a dirty flag.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/ui/RenderPass.h"
#include "engine/ui/Texture.h"

namespace engine {

Text::Text() { SetColor(Color{0.196f, 0.196f, 0.196f, 1}); }

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    SetVerticesDirty();
}

TextSettings Text::SettingsFor(Vector2 pixelScale) const {
    const Rect r = Transform().rect();
    TextSettings s;
    s.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale.y)));
    s.fontSizeUnits = fontSize;
    s.fontStyle = fontStyle;
    s.color = color();
    s.color.a = 1;  // alpha is applied when drawing, so fades need no new raster
    s.richText = richText;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // In the settings 0 means no limit, so a rectangle shrunk to nothing gets 1 instead; 0 would
    // turn wrapping off.
    s.wrapWidth = s.wrap ? std::max(1, static_cast<int>(std::floor(r.width * pixelScale.x))) : 0;
    s.maxHeight = verticalOverflow == VerticalWrapMode::Truncate
                      ? std::max(1, static_cast<int>(std::floor(r.height * pixelScale.y)))
                      : 0;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    return s;
}

Vector2 Text::PreferredSize() const { return MeasureText(_text, SettingsFor(Vector2{1, 1})); }

// Alignments run in rows of three, so index 4 is column 1, row 1: centred both ways. Y points up,
// which is why the upper row is measured from yMax. Text larger than the rectangle sticks out on
// the side away from its alignment.
Rect Text::PlacedRect(float width, float height) const {
    const Rect r = Transform().rect();
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;  // 0 upper, 1 middle, 2 lower
    const float x = column == 0 ? r.xMin() : column == 1 ? r.xMin() + (r.width - width) / 2 : r.xMax() - width;
    const float y = row == 0 ? r.yMax() - height : row == 1 ? r.yMin() + (r.height - height) / 2 : r.yMin();
    return Rect{x, y, width, height};
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    // The quad the text occupies at scale 1, for tools that read the geometry.
    const Vector2 size = PreferredSize();
    if (size.x > 0 && size.y > 0) mesh.AddRectQuad(PlacedRect(size.x, size.y), color());
}

void Text::Render(RenderPass& pass) {
    const Vector2 scale = pass.PixelScale();
    if (_text.empty() || scale.x <= 0 || scale.y <= 0) return;
    const TextSettings settings = SettingsFor(scale);
    if (!_raster || settings != _rasterSettings || _text != _rasterText) {
        TextRaster raster = RasteriseText(_text, settings);
        _raster = std::move(raster.texture);
        // A raster set smaller for the budget still covers the size asked for.
        _rasterSize = Vector2{static_cast<float>(raster.width) / raster.scale, static_cast<float>(raster.height) / raster.scale};
        _rasterSettings = settings;
        _rasterText = _text;
    }
    if (!_raster) return;
    Rect placed = PlacedRect(_rasterSize.x / scale.x, _rasterSize.y / scale.y);
    // Glyphs are sharpest when texels meet pixels: snap an unrotated label's corner to the grid.
    const Matrix4x4& m = pass.LocalToWorld();
    if (m.m[0][1] == 0 && m.m[1][0] == 0 && m.m[0][0] > 0 && m.m[1][1] > 0) {
        const Vector3 corner = m.MultiplyPoint({placed.xMin(), placed.yMax(), 0});
        // The offset is in pixels and is divided by the scale to become local: a corner at 10.4
        // with scale 2 moves by -0.2 units, to 10.
        placed.x += (std::round(corner.x) - corner.x) / m.m[0][0];
        placed.y += (std::round(corner.y) - corner.y) / m.m[1][1];
    }
    Color tint = Tint();
    // The settings fixed the base colour's alpha at 1, so the label's own alpha enters here, once.
    tint.a *= color().a;
    pass.DrawQuad(placed, _raster.get(), tint);
}

}  // namespace engine
