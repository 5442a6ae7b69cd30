#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Sprite;
class Texture;

// A skeleton drawn as a UI graphic: each bone's SVG part is a textured quad placed by the current
// pose, in the node's local space with the skeleton's origin at the node's pivot. The animation
// advances with game time. A node rotated by 180° about y shows the skeleton mirrored, because
// the node's transform applies to everything drawn.
class SkeletonGraphic : public MaskableGraphic {
public:
    SkeletonGraphic();
    ~SkeletonGraphic() override;

    // Loads the skeleton at a resource path and shows it; false (logged, nothing shown) when it
    // cannot be loaded.
    bool SetSkeletonDataPath(std::string_view path);
    // Replaces the skeleton: a fresh animation state that plays `startAnimation` (the data's own
    // starting animation when empty) on track 0, looping when `startingLoop` is on. Null clears.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::string_view startAnimation = {});
    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return _data; }

    // The animation the graphic started with (set with the data).
    const std::string& StartingAnimation() const { return _startingAnimation; }
    bool startingLoop = true;

    // Null until skeleton data is set.
    engine::AnimationState* AnimationState() { return _state.get(); }
    const SkeletonPose* Pose() const { return _pose ? &*_pose : nullptr; }

    // Moves the animation on by `seconds` and re-poses (the frame's Update does this with the delta time).
    void Advance(float seconds);

    // The quads the next draw would issue, one per drawn part, in drawing order: corners in local
    // space (lower-left, upper-left, upper-right, lower-right) with the part's bone index.
    struct PartQuad {
        int bone;
        std::array<UIVertex, 4> corners;
    };
    std::vector<PartQuad> BuildQuads() const;

    void Render(RenderPass& pass) override;
    bool PreparedWhileHidden() const override { return true; }

protected:
    void Update() override;

private:
    struct PartPicture {
        std::shared_ptr<Sprite> sprite;
        bool failed = false;
        std::shared_ptr<Texture> texture;  // one of the sprite's rasters
        int width = 0;
    };
    Texture* PictureFor(int bone, float pixelsPerUnit);

    std::shared_ptr<const SkeletonData> _data;
    std::string _startingAnimation;
    std::unique_ptr<engine::AnimationState> _state;
    std::optional<SkeletonPose> _pose;
    std::vector<PartPicture> _pictures;  // by bone index
};

}  // namespace engine
