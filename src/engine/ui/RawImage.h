#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn over its node's rectangle as it is (video frames, downloaded pictures);
// `uvRect` picks the part of the texture shown, in fractions with y up.
class RawImage : public MaskableGraphic {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) {
        if (texture == _texture) return;
        _texture = std::move(texture);
        SetMaterialDirty();
    }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) {
        if (uv == _uvRect) return;
        _uvRect = uv;
        SetVerticesDirty();
    }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override {
        mesh.AddRectQuad(Transform().rect(), color(), _uvRect);
    }
    Texture* TextureForDraw(RenderPass& /*pass*/) override { return _texture.get(); }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
