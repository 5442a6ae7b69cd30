#pragma once

#include <vector>

#include "engine/Math.h"

class DrawDetector;
class PuzzleObject;

// A level's target in the drawing surface's normalised space: the puzzle's target corners
// projected through the main camera into the surface's rectangle, with the diagonal of their
// bounding box. Preparing it also hands the puzzle's recogniser to the surface (none without a
// puzzle), so every controller that runs a puzzle arms the surface the same way.
struct LevelTarget {
    std::vector<engine::Vector2> NormalizedPoints;
    float SizePolygon = 0;

    static LevelTarget Prepare(const PuzzleObject* puzzle, DrawDetector* drawDetector);
};
