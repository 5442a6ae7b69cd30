#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A picture drawn on a bone: an SVG resource placed as a rectangle in the bone's space.
struct SkeletonPart {
    std::string svg;  // resource path of the SVG ("skeletons/boy/head.svg")
    Vector2 size{0, 0};
    Vector2 pivot{0.5f, 0.5f};  // the point of the rectangle at the bone's origin, as fractions
};

struct SkeletonBone {
    std::string name;
    int parent = -1;  // index of an earlier bone, or -1 for a root
    Vector2 position{0, 0};
    float rotation = 0;  // degrees, counter-clockwise
    Vector2 scale{1, 1};
    std::optional<SkeletonPart> part;
};

// One value of a timeline at a time; rotations use x only.
struct Keyframe {
    float time = 0;
    Vector2 value{0, 0};
};

// The keys of one bone within an animation. Rotation adds to the rest rotation, translation adds to
// the rest position and scale multiplies the rest scale.
struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe> rotate;
    std::vector<Keyframe> translate;
    std::vector<Keyframe> scale;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> timelines;
};

// A skeleton as loaded from its JSON file: bones in drawing order (parents first), named
// animations and the name of the animation a graphic starts with.
class SkeletonData {
public:
    // Parses the documented JSON format. Part paths are resolved against `partFolder` (the resource
    // folder of the skeleton file). Throws SkeletonFormatError saying what is wrong.
    static SkeletonData Parse(std::string_view json, std::string_view partFolder);
    // Loads the skeleton at a resource path ("skeletons/boy" finds assets/skeletons/boy.json);
    // nothing, with a log line naming the path and the reason, when it is missing or invalid.
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);

    const std::string& Name() const { return _name; }
    const std::string& StartAnimation() const { return _startAnimation; }
    const std::vector<SkeletonBone>& Bones() const { return _bones; }
    const std::vector<SkeletonAnimation>& Animations() const { return _animations; }
    int FindBone(std::string_view name) const;
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

private:
    std::string _name;
    std::string _startAnimation;
    std::vector<SkeletonBone> _bones;
    std::vector<SkeletonAnimation> _animations;
};

}  // namespace engine
