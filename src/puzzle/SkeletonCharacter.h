#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SkeletonGraphic;
}

// An animated character of a level: drives one skeleton graphic with a pair of animations named
// after a common base, base + "_a" while the puzzle is open and base + "_b" (or `animationResult`)
// once it is solved. The base comes from the graphic's starting animation with every "_a" removed.
class SkeletonCharacter : public engine::Component {
public:
    // Optional explicit result animation; empty means base + "_b".
    std::string animationResult;

    void AnimationStart();
    void AnimationResult();
    // Mirrors the character: rotation (0°, 180°, 0°).
    void SetFlip();

    engine::SkeletonGraphic* Graphic() const { return _skeletonGraphic.Get(); }
    const std::optional<std::string>& AnimationName() const { return _animationName; }
    // The animation name without its "_a" markers.
    static std::string BaseName(const std::string& startingAnimation);

protected:
    // `searchHidden`: whether hidden descendants may carry the graphic.
    explicit SkeletonCharacter(bool searchHidden) : _searchHidden(searchHidden) {}
    void Awake() override;
    void Drive(engine::SkeletonGraphic* graphic);
    // Drives `graphic`, moving its node below this one and keeping its world position.
    void SwapSkeleton(engine::SkeletonGraphic& graphic);

private:
    void Play(const std::string& animation);

    bool _searchHidden;
    engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;
    std::optional<std::string> _animationName;
};
