/*
 * Ties a character to one skeleton graphic and plays its open and solved animations by name. Awake
 * finds the graphic and Drive derives the base name that AnimationStart and AnimationResult build
 * on; without a graphic both do nothing.
 */
#include "puzzle/SkeletonCharacter.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"

// Removes "_a" wherever it occurs, not just at the end: "sun_a" gives "sun", but "big_arm_a" gives
// "bigrm".
std::string SkeletonCharacter::BaseName(const std::string& startingAnimation) {
    std::string base = startingAnimation;
    for (std::size_t at = base.find("_a"); at != std::string::npos; at = base.find("_a", at)) base.erase(at, 2);
    return base;
}

void SkeletonCharacter::Awake() { Drive(GetComponentInChildren<engine::SkeletonGraphic>(_searchHidden)); }

void SkeletonCharacter::Drive(engine::SkeletonGraphic* graphic) {
    _skeletonGraphic = graphic;
    if (graphic != nullptr) {
        _animationName = BaseName(graphic->StartingAnimation());
    } else {
        _animationName.reset();
    }
}

void SkeletonCharacter::SwapSkeleton(engine::SkeletonGraphic& graphic) {
    engine::Node& node = graphic.GetNode();
    // A graphic on this node or on one of its ancestors is not moved, since re-parenting an
    // ancestor below its own descendant would form a loop.
    if (&node != &GetNode() && !GetNode().IsChildOf(node)) {
        const engine::Vector3 world = node.Transform().position();
        node.SetParent(&GetNode());
        node.Transform().SetPosition(world);
    }
    // _animationName is kept, so the new skeleton is asked for the old one's animation names.
    _skeletonGraphic = &graphic;
}

void SkeletonCharacter::Play(const std::string& animation) {
    engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
    if (graphic == nullptr || graphic->AnimationState() == nullptr) return;
    // A level naming an animation its skeleton lacks keeps playing what it played.
    try {
        // Plays on track 0, looping.
        graphic->AnimationState()->SetAnimation(0, animation, true);
    } catch (const std::exception& error) {
        engine::Log::Error("Character " + GetNode().Name() + ": " + error.what());
    }
}

void SkeletonCharacter::AnimationStart() {
    if (_animationName) Play(*_animationName + "_a");
}

void SkeletonCharacter::AnimationResult() {
    if (!_animationName) return;
    Play(animationResult.empty() ? *_animationName + "_b" : animationResult);
}

void SkeletonCharacter::SetFlip() { Transform().localEulerAngles = {0, 180, 0}; }
