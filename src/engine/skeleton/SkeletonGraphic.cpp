/*
 * Draws a skeleton's current pose as textured quads, one mesh per bone part. Setting data creates
 * the animation state, the pose and one picture slot per bone; after that each Update moves the
 * state on and writes it into the pose, and Render reads the pose to place the quads and choose
 * their raster size. Data, state and pose are set and cleared together, so the other methods do
 * nothing while there is no skeleton. Pictures are loaded when a part is first drawn, not when the
 * data is set.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonErrors.h"
#include "engine/ui/RenderPass.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic() {
    // Characters are scenery: they must not swallow the strokes drawn over them.
    raycastTarget = false;
}

SkeletonGraphic::~SkeletonGraphic() = default;

bool SkeletonGraphic::SetSkeletonDataPath(std::string_view path) {
    auto data = SkeletonData::Load(path);
    // Copied, not moved, because the return value still tests it. A failed load passes null on,
    // which clears the skeleton shown before.
    SetSkeletonData(data);
    return data != nullptr;
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::string_view startAnimation) {
    // The pose holds a plain pointer to the data, so it has to go before the data is replaced and
    // perhaps freed.
    _pose.reset();
    _state.reset();
    _pictures.clear();
    _data = std::move(data);
    _startingAnimation.clear();
    SetVerticesDirty();
    if (!_data) return;
    _state = std::make_unique<engine::AnimationState>(_data);
    _pose.emplace(*_data);
    // Bones without a part get a slot too, so a bone index addresses its picture directly.
    _pictures.resize(_data->Bones().size());
    _startingAnimation = startAnimation.empty() ? _data->StartAnimation() : std::string(startAnimation);
    // An unknown animation is logged and the skeleton stays visible; StartingAnimation() still
    // returns the requested name.
    if (!_startingAnimation.empty()) {
        try {
            _state->SetAnimation(0, _startingAnimation, startingLoop);
        } catch (const AnimationNotFoundError& error) {
            Log::Error("Skeleton " + _data->Name() + ": " + error.what());
        }
    }
    // Posed right away, so a draw that comes before the first Update does not lack the starting
    // animation.
    _state->Apply(*_pose);
}

void SkeletonGraphic::Advance(float seconds) {
    if (!_state) return;
    _state->Update(seconds);
    _state->Apply(*_pose);
}

void SkeletonGraphic::Update() { Advance(Time::DeltaTime()); }

std::vector<SkeletonGraphic::PartQuad> SkeletonGraphic::BuildQuads() const {
    std::vector<PartQuad> quads;
    if (!_data || !_pose) return quads;
    const auto& bones = _data->Bones();
    const Color tint = color();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i].part) continue;
        const SkeletonPart& part = *bones[i].part;
        const Affine2D& world = _pose->World(static_cast<int>(i));
        // The pivot lands on the bone's origin: a 100 x 40 part with pivot (0.5, 0.25) spans x
        // from -50 to 50 and y from -10 to 30.
        const float left = -part.pivot.x * part.size.x;
        const float bottom = -part.pivot.y * part.size.y;
        const float right = left + part.size.x;
        const float top = bottom + part.size.y;
        auto corner = [&](float x, float y, Vector2 uv) { return UIVertex{Vector3(world.Apply({x, y})), tint, uv}; };
        quads.push_back({static_cast<int>(i),
                         {corner(left, bottom, {0, 0}), corner(left, top, {0, 1}), corner(right, top, {1, 1}),
                          corner(right, bottom, {1, 0})}});
    }
    return quads;
}

// The bone must have a part, as it is dereferenced unchecked. The slot keeps the returned texture
// alive. A failure is remembered in the slot, so a broken part is not loaded and logged again on
// each draw; setting the data anew resets it.
Texture* SkeletonGraphic::PictureFor(int bone, float pixelsPerUnit) {
    PartPicture& picture = _pictures.at(static_cast<std::size_t>(bone));
    if (picture.failed) return nullptr;
    const SkeletonPart& part = *_data->Bones()[static_cast<std::size_t>(bone)].part;
    if (!picture.sprite) {
        // Parts are sprites: shared by every graphic of the skeleton, under the picture budget.
        picture.sprite = Sprite::Load(part.svg);
        if (!picture.sprite) {
            Log::Error("Skeleton part " + part.svg + " cannot be loaded");
            picture.failed = true;
            return nullptr;
        }
    }
    // Rasterise at the drawn size so the vector art stays sharp; only a clear change of size
    // rasterises again.
    const int width = std::max(1, static_cast<int>(std::ceil(part.size.x * pixelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::ceil(part.size.y * pixelsPerUnit)));
    // With a raster made for width 100, widths 50 to 125 reuse it, while 49 or 126 ask for
    // another. Comparing widths is enough because both sides grow by the same factor.
    const bool fits = picture.texture && width <= picture.width * 5 / 4 && width * 2 >= picture.width;
    if (fits) return picture.texture.get();
    picture.texture = picture.sprite->SharedTextureFor(width, height);
    picture.width = width;
    if (!picture.texture) picture.failed = true;
    return picture.texture.get();
}

void SkeletonGraphic::Render(RenderPass& pass) {
    if (!_data || !_pose) return;
    const Vector2 pixelScale = pass.PixelScale();
    // Two triangles that share the diagonal from lower-left to upper-right, matching the corner
    // order of BuildQuads.
    static const std::vector<int> QUAD_INDICES{0, 1, 2, 2, 3, 0};
    std::vector<UIVertex> vertices(4);
    for (const PartQuad& quad : BuildQuads()) {
        const Affine2D& world = _pose->World(quad.bone);
        // The root of the determinant is the bone's average scale, whatever its rotation: scale
        // (2, 2) gives 2, and (4, 1) gives 2 as well. The absolute value keeps mirrored bones,
        // whose determinant is negative, from yielding NaN.
        const float boneScale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
        Texture* texture = PictureFor(quad.bone, std::max(pixelScale.x, pixelScale.y) * boneScale);
        // A part without a picture is left out; the rest of the skeleton still draws.
        if (texture == nullptr) continue;
        std::copy(quad.corners.begin(), quad.corners.end(), vertices.begin());
        pass.DrawMesh(vertices, QUAD_INDICES, texture, Tint());
    }
}

}  // namespace engine
