#pragma once

#include "puzzle/SkeletonCharacter.h"

// A further animated sprite of a level (an animal, a prop); its graphic must be shown.
class SkeletonSprite : public SkeletonCharacter {
public:
    SkeletonSprite() : SkeletonCharacter(false) {}
};
