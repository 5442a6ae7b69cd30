/*
 * Computes bone transforms in two stages: rest values and animation keys give local values, which
 * are then multiplied down the hierarchy into skeleton space. Apply touches the local values only,
 * so World() shows the former pose until UpdateWorld runs. Channels an animation does not key keep
 * what they had, so SetToRest comes first when earlier values must not linger.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>

namespace engine {

SkeletonPose::SkeletonPose(const SkeletonData& data) : _data(&data) {
    SetToRest();
    UpdateWorld();
}

void SkeletonPose::SetToRest() {
    const auto& bones = _data->Bones();
    _locals.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) _locals[i] = {bones[i].position, bones[i].rotation, bones[i].scale};
}

// Needs at least one key, and keys sorted by time.
Vector2 SkeletonPose::Sample(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns guarantee a key on both sides. For keys at 1 and 3 with values 10 and 20,
    // time 1.5 is a quarter of the way and gives 12.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& after = *next;
    const Keyframe& before = *(next - 1);
    const float span = after.time - before.time;
    return span > 0 ? Vector2::Lerp(before.value, after.value, (time - before.time) / span) : after.value;
}

void SkeletonPose::Apply(const SkeletonAnimation& animation, float time) {
    const auto& bones = _data->Bones();
    for (const BoneTimeline& timeline : animation.timelines) {
        const SkeletonBone& rest = bones.at(static_cast<std::size_t>(timeline.bone));
        BoneLocal& local = _locals.at(static_cast<std::size_t>(timeline.bone));
        // Starts from the rest value, not the current one, so applying repeatedly does not
        // accumulate.
        if (!timeline.rotate.empty()) local.rotation = rest.rotation + Sample(timeline.rotate, time).x;
        if (!timeline.translate.empty()) local.position = rest.position + Sample(timeline.translate, time);
        if (!timeline.scale.empty()) local.scale = Vector2::Scale(rest.scale, Sample(timeline.scale, time));
    }
}

void SkeletonPose::UpdateWorld() {
    const auto& bones = _data->Bones();
    _world.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneLocal& local = _locals[i];
        const Affine2D own = Affine2D::TRS(local.position, local.rotation, local.scale);
        // The parent's entry is already up to date here because parents come earlier in the list.
        _world[i] = bones[i].parent >= 0 ? _world[static_cast<std::size_t>(bones[i].parent)] * own : own;
    }
}

}  // namespace engine
