#pragma once

#include <vector>

#include "engine/skeleton/Affine2D.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Where every bone of a skeleton is at one moment: local values (rest plus animation) and the
// resulting transforms in skeleton space.
class SkeletonPose {
public:
    struct BoneLocal {
        Vector2 position{0, 0};
        float rotation = 0;
        Vector2 scale{1, 1};
    };

    explicit SkeletonPose(const SkeletonData& data);

    // Back to the rest pose.
    void SetToRest();
    // Poses the bones an animation keys at `time` seconds into it (clamped to its keys).
    void Apply(const SkeletonAnimation& animation, float time);
    // Recomputes the skeleton-space transforms from the local values.
    void UpdateWorld();

    const BoneLocal& Local(int bone) const { return _locals.at(static_cast<std::size_t>(bone)); }
    const Affine2D& World(int bone) const { return _world.at(static_cast<std::size_t>(bone)); }
    std::size_t BoneCount() const { return _locals.size(); }

    // Linear interpolation between the keys around `time`; the first and last keys hold outside.
    static Vector2 Sample(const std::vector<Keyframe>& keys, float time);

private:
    const SkeletonData* _data;
    std::vector<BoneLocal> _locals;
    std::vector<Affine2D> _world;
};

}  // namespace engine
