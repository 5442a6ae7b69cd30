#include "engine/ui/Image.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/ui/RenderPass.h"
#include "engine/ui/Sprite.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& t = Transform();
    t.anchorMax = t.anchorMin;
    t.sizeDelta = _sprite->NativeSize();
}

Rect Image::DrawnRect() const {
    Rect r = Transform().rect();
    if (!preserveAspect || !_sprite) return r;
    const Vector2 native = _sprite->NativeSize();
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteAspect = native.x / native.y;
    if (r.width / r.height > spriteAspect) {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) / 2;
        r.width = w;
    } else {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) / 2;
        r.height = h;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = DrawnRect();
    mesh.AddRectQuad(r, color());
}

Texture* Image::TextureForDraw(RenderPass& pass) {
    if (!_sprite) return nullptr;
    const Rect r = DrawnRect();
    const Vector2 scale = pass.PixelScale();
    const int w = static_cast<int>(std::ceil(std::fabs(r.width) * scale.x));
    const int h = static_cast<int>(std::ceil(std::fabs(r.height) * scale.y));
    if (w <= 0 || h <= 0) return nullptr;
    return _sprite->TextureFor(w, h);
}

}  // namespace engine
