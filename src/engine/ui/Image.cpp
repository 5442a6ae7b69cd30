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

bool Image::IsSliced() const {
    if (type != Type::Sliced || !_sprite) return false;
    const Sprite::Border& b = _sprite->border();
    return b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0;
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = DrawnRect();
    if (IsSliced()) {
        PopulateSliced(mesh, r);
    } else {
        mesh.AddRectQuad(r, color());
    }
}

void Image::PopulateSliced(VertexHelper& mesh, const Rect& r) {
    const Sprite::Border& b = _sprite->border();
    const Vector2 native = _sprite->NativeSize();
    const float unit = pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1;
    float left = b.left * unit, right = b.right * unit, bottom = b.bottom * unit, top = b.top * unit;
    // A rectangle smaller than its borders shrinks them in proportion.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const float us[4] = {0, b.left / native.x, 1 - b.right / native.x, 1};
    const float vs[4] = {0, b.bottom / native.y, 1 - b.top / native.y, 1};
    const Color c = color();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddRectQuad(Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, c,
                             Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
    }
}

Texture* Image::TextureForDraw(RenderPass& pass) {
    if (!_sprite) return nullptr;
    const Vector2 scale = pass.PixelScale();
    int w = 0;
    int h = 0;
    if (IsSliced()) {
        // Borders keep their size on screen, so rasterise the whole sprite at that scale.
        const Vector2 native = _sprite->NativeSize();
        const float unit = pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1;
        w = static_cast<int>(std::ceil(native.x * unit * scale.x));
        h = static_cast<int>(std::ceil(native.y * unit * scale.y));
    } else {
        const Rect r = DrawnRect();
        w = static_cast<int>(std::ceil(std::fabs(r.width) * scale.x));
        h = static_cast<int>(std::ceil(std::fabs(r.height) * scale.y));
    }
    if (w <= 0 || h <= 0) return nullptr;
    // A picture at rest is rasterised at exactly its size; one whose size changes (a tween, even
    // a slow one that keeps a size for a frame or two) reuses coarse rasters until it has kept
    // one size for a while.
    // The size last rasterised exactly stays exact: a picture drawn a second time at the size it
    // was first drawn (or prepared) at has not started to change.
    const Vector2 pixels{static_cast<float>(w), static_cast<float>(h)};
    const bool first = _drawnPixels == Vector2{};
    _steadyDraws = pixels == _drawnPixels ? _steadyDraws + 1 : 0;
    _drawnPixels = pixels;
    const bool settled = first || _steadyDraws >= STEADY_DRAWS || pixels == _exactPixels;
    if (settled) _exactPixels = pixels;
    return _sprite->TextureFor(w, h, settled ? Sprite::RasterFit::Exact : Sprite::RasterFit::Coarse);
}

}  // namespace engine
