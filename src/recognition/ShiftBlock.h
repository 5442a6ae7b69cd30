#pragma once

#include <array>
#include <optional>

#include "recognition/PreparedDrawing.h"
#include "recognition/PreparedPattern.h"
#include "recognition/Score.h"

// Scores LANES consecutive starting points of a closed pattern line at once. Each lane runs the
// very operations of the one-at-a-time comparison in the same order (IEEE square root and
// division are exact in every lane), so a lane's result is bit for bit the scalar one; lanes
// drop out as soon as their partial position distance rules them out.
class ShiftBlock {
public:
    static constexpr int LANES = 4;

    // A comparison may be dropped when its score bound is at most `atMost` or below `below`.
    // Results for shifts first .. first + count - 1; a lane left empty was ruled out.
    static std::array<std::optional<Score>, LANES> Compare(const PreparedDrawingLine& drawn,
                                                          const PreparedLineDirection& pattern, int first, int count,
                                                          float atMost, float below);

    // Whether this build has the side-by-side kernel and it is in use; otherwise callers compare
    // one start at a time. Tests switch it off to hold the one-at-a-time path (what builds for
    // processors without it run) to the same results.
    static bool Available();
    static void SetEnabled(bool enabled);

private:
    static bool _enabled;
};
