#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A picture over its node's rectangle, tinted by `color` (alpha included). Without a sprite it
// is a plain rectangle of `color`. Vector sprites are rasterised at the size they appear on
// screen, so they stay sharp at any window size and scale.
class Image : public MaskableGraphic {
public:
    enum class Type {
        // The whole sprite stretched over the rectangle.
        Simple,
        // The sprite's border kept at its own size and the middle stretched (panels, buttons).
        Sliced,
    };
    Type type = Type::Simple;
    // Sliced borders are the sprite's border pixels divided by this, in canvas units.
    float pixelsPerUnitMultiplier = 1;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Keep the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    bool PreparedWhileHidden() const override { return true; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    Texture* TextureForDraw(RenderPass& pass) override;

private:
    Rect DrawnRect() const;
    bool IsSliced() const;
    void PopulateSliced(VertexHelper& mesh, const Rect& r);
    std::shared_ptr<Sprite> _sprite;
    Vector2 _drawnPixels;  // the raster size asked for last time
    int _steadyDraws = 0;  // draws since that size last changed
    Vector2 _exactPixels;  // the size last rasterised exactly
    static constexpr int STEADY_DRAWS = 10;
};

}  // namespace engine
