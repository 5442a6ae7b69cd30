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
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Keep the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    Texture* TextureForDraw(RenderPass& pass) override;

private:
    Rect DrawnRect() const;
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace engine
