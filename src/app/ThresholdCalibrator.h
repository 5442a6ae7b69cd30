#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/StrokeShares.h"

namespace app {

// Chooses a level's recogniser threshold (ScoreDetector, in percent) from people's strokes tried
// on it: each sample says whose stroke it was, whether it is of the level's own kind or a wrong
// answer, and from which score on the level would accept it (LevelStrokeTrial::Match). The
// threshold sits in the middle of the gap between the two: above the score that still lets
// nearly all wrong answers through, below the score that still takes nearly all own strokes,
// so that strokes of people it has not seen fall on the right side too.
class ThresholdCalibrator {
public:
    struct Sample {
        std::string subject;
        bool own = false;
        float acceptedFrom = -1;
    };
    using Shares = StrokeShares;
    enum class Basis {
        Gap,        // own and other strokes leave a gap: its middle
        Overlap,    // no gap: the threshold keeps the own strokes, some wrong answers pass (add a rival)
        OthersOnly,  // no own strokes in the logs: the loosest that stops the wrong answers
        Ceiling      // lowered to the ceiling given (the level's hint path must stay accepted)
    };
    struct Proposal {
        int percent = 70;
        Basis basis = Basis::Gap;
        // The share of own strokes kept and of wrong answers let through at `percent`, on the
        // samples it was chosen from.
        Shares shares;
    };

    // Own strokes that the threshold keeps (of those the level's place and size tests let
    // through), and wrong answers it may let through, before the gap.
    static constexpr double OWN_KEPT = 0.96;
    static constexpr double OTHER_PASSED = 0.03;
    // Never looser than the game's global threshold, unless own strokes need it.
    static constexpr int FLOOR = 70;
    // Where the logs hold no own strokes nothing shows how loosely people draw the shape, so the
    // threshold is the loosest (from FLOOR up) that lets at most this share of wrong answers
    // through: well inside the goal for one level, and no stricter than that needs.
    static constexpr double OTHER_PASSED_WITHOUT_OWN = 0.04;

    // `ceiling`: the strictest threshold allowed (percent), if any.
    static Proposal Propose(const std::vector<Sample>& samples, std::optional<int> ceiling = std::nullopt);
    // The shares at `percent`.
    static Shares At(const std::vector<Sample>& samples, int percent);
    // Leave-one-subject-out: the threshold chosen on every other subject's strokes, tried on the
    // left-out subject's; the shares summed over all subjects.
    static Shares CrossValidated(const std::vector<Sample>& samples, std::optional<int> ceiling = std::nullopt);
    static const char* BasisName(Basis basis);
};

}  // namespace app
