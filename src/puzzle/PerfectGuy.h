#pragma once

#include "puzzle/SkeletonCharacter.h"

// A main character of a level (the puzzle object uses the first one below it).
class PerfectGuy : public SkeletonCharacter {
public:
    PerfectGuy() : SkeletonCharacter(true) {}
    // Drives another graphic, moving its node below this one (keeping its world position).
    void SetNewSkeleton(engine::SkeletonGraphic& skeletonGraphic) { SwapSkeleton(skeletonGraphic); }
};
