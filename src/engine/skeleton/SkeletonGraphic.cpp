#include "engine/skeleton/SkeletonGraphic.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonErrors.h"
#include "engine/ui/RenderPass.h"
#include "engine/ui/Texture.h"

namespace engine {
namespace {

constexpr int LARGEST_PICTURE = 2048;

}  // namespace

SkeletonGraphic::SkeletonGraphic() {
    // Characters are scenery: they must not swallow the strokes drawn over them.
    raycastTarget = false;
}

SkeletonGraphic::~SkeletonGraphic() = default;

bool SkeletonGraphic::SetSkeletonDataPath(std::string_view path) {
    auto data = SkeletonData::Load(path);
    SetSkeletonData(data);
    return data != nullptr;
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::string_view startAnimation) {
    _pose.reset();
    _state.reset();
    _pictures.clear();
    _data = std::move(data);
    _startingAnimation.clear();
    SetVerticesDirty();
    if (!_data) return;
    _state = std::make_unique<engine::AnimationState>(_data);
    _pose.emplace(*_data);
    _pictures.resize(_data->Bones().size());
    _startingAnimation = startAnimation.empty() ? _data->StartAnimation() : std::string(startAnimation);
    if (!_startingAnimation.empty()) {
        try {
            _state->SetAnimation(0, _startingAnimation, startingLoop);
        } catch (const AnimationNotFoundError& error) {
            Log::Error("Skeleton " + _data->Name() + ": " + error.what());
        }
    }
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

Texture* SkeletonGraphic::PictureFor(int bone, float pixelsPerUnit) {
    PartPicture& picture = _pictures.at(static_cast<std::size_t>(bone));
    if (picture.failed) return nullptr;
    const SkeletonPart& part = *_data->Bones()[static_cast<std::size_t>(bone)].part;
    if (!picture.loaded) {
        picture.loaded = true;
        auto text = Resources::LoadText(part.svg, {});
        if (!text) {
            Log::Error("Skeleton part " + part.svg + " not found");
            picture.failed = true;
            return nullptr;
        }
        picture.svgText = std::move(*text);
    }
    // Rasterise at the drawn size so the vector art stays sharp; only a clear change of size
    // rasterises again.
    const int width = std::clamp(static_cast<int>(std::ceil(part.size.x * pixelsPerUnit)), 1, LARGEST_PICTURE);
    const int height = std::clamp(static_cast<int>(std::ceil(part.size.y * pixelsPerUnit)), 1, LARGEST_PICTURE);
    const bool fits = picture.texture && width <= picture.width * 5 / 4 && width * 2 >= picture.width;
    if (fits) return picture.texture.get();
    SDL_RWops* stream = SDL_RWFromConstMem(picture.svgText.data(), static_cast<int>(picture.svgText.size()));
    SDL_Surface* surface = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    if (stream != nullptr) SDL_RWclose(stream);
    if (surface == nullptr) {
        Log::Error("Skeleton part " + part.svg + " could not be decoded: " + IMG_GetError());
        picture.failed = true;
        picture.texture.reset();
        return nullptr;
    }
    picture.texture = Texture::FromSurface(surface);
    picture.width = width;
    picture.height = height;
    return picture.texture.get();
}

void SkeletonGraphic::Render(RenderPass& pass) {
    if (!_data || !_pose) return;
    const Vector2 pixelScale = pass.PixelScale();
    static const std::vector<int> QUAD_INDICES{0, 1, 2, 2, 3, 0};
    std::vector<UIVertex> vertices(4);
    for (const PartQuad& quad : BuildQuads()) {
        const Affine2D& world = _pose->World(quad.bone);
        const float boneScale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
        Texture* texture = PictureFor(quad.bone, std::max(pixelScale.x, pixelScale.y) * boneScale);
        if (texture == nullptr) continue;
        std::copy(quad.corners.begin(), quad.corners.end(), vertices.begin());
        pass.DrawMesh(vertices, QUAD_INDICES, texture, Tint());
    }
}

}  // namespace engine
