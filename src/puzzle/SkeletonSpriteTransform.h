#pragma once

#include "engine/Node.h"
#include "engine/Object.h"

class SkeletonSprite;

// A sprite that changes on the solved picture, and the marker whose world position (and local
// scale, unless exactly 1) it takes then. A value, copied as such.
struct SkeletonSpriteTransform {
    SkeletonSpriteTransform() = default;
    SkeletonSpriteTransform(engine::Ref<SkeletonSprite> sourcesValue, engine::Ref<engine::Node> transformValue)
        : sources(std::move(sourcesValue)), transform(std::move(transformValue)) {}

    engine::Ref<SkeletonSprite> sources;
    engine::Ref<engine::Node> transform;
};
