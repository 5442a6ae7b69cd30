#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// A label in DejaVu Sans, with rich-text tags (<b>, <i>, <color=…>, <size=…>), alignment in its
// rectangle, word wrapping and line spacing. It is rasterised at the pixel size it appears on
// screen and redrawn only when its text, style or on-screen size changes; `color` sets the
// colour outside tags, and its alpha fades the whole label.
class Text : public MaskableGraphic {
public:
    Text();

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    // In canvas units.
    float fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool richText = true;
    float lineSpacing = 1;

    // The size the text takes at scale 1, in local units (wrapped to the current width).
    Vector2 PreferredSize() const;
    float preferredWidth() const { return PreferredSize().x; }
    float preferredHeight() const { return PreferredSize().y; }

    void Render(RenderPass& pass) override;
    bool PreparedWhileHidden() const override { return true; }
    // Pointer hits on a label land on its rectangle, as for every graphic.

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    TextSettings SettingsFor(Vector2 pixelScale) const;
    Rect PlacedRect(float width, float height) const;

    std::string _text;
    std::string _rasterText;
    TextSettings _rasterSettings;
    std::shared_ptr<Texture> _raster;
    Vector2 _rasterSize;
};

}  // namespace engine
