#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

class PuzzleObject;

namespace app {

// Whether a level's pictures agree with its puzzle, measured on the canvas from the pictures'
// opaque pixels (docs/templates.md, "Art that agrees with the target"):
// - the solved thing, what the solved picture adds where the player draws, lies inside the
//   target for at least 80 % of its drawn bounds;
// - every hint way-point lies on the solved thing;
// - no picture's drawing is cut off by its own frame where that frame edge is on screen.
class LevelArtCheck {
public:
    static constexpr float INSIDE_NEEDED = 0.8f;
    // Canvas units a hint way-point may lie off the solved thing's opaque pixels: a hint dot is
    // 34 units across, and one farther than about one and a half dots off the drawing looks off it.
    static constexpr float HINT_TOLERANCE = 48;
    // A drawing may reach this share of its frame past a visible frame edge (a round cap).
    static constexpr float CLIP_TOLERANCE = 0.015f;
    // The solved thing is the result picture with the most opaque pixels in the target, and any
    // other with at least this share of its pixels there; the others are the scene's reaction (a
    // sun coming out, smoke, a splash).
    static constexpr float THING_SHARE = 0.5f;
    // A result picture whose frame covers this share of the canvas is a mood layer (a glow, the
    // rain stopping), never the thing.
    static constexpr float MOOD_LAYER_SHARE = 0.9f;

    struct Result {
        // The solved thing's drawn bounds on the canvas (units, y up) and the result pictures
        // (node paths) that make it.
        std::optional<engine::Rect> thing;
        std::vector<std::string> thingNodes;
        float insideShare = 0;
        // The farthest hint way-point's distance from the solved thing, canvas units.
        float hintDistance = 0;
        // Pictures whose drawing their frame cuts off: node path, sprite and the sides.
        std::vector<std::string> clipped;
        // One sentence per failed check; empty when the art agrees.
        std::vector<std::string> problems;
    };

    // `puzzle` belongs to a level scene that has set up (its target and hint way-points known).
    static Result Check(const PuzzleObject& puzzle);
};

}  // namespace app
