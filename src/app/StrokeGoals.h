#pragma once

#include <string>

#include "app/LevelStrokeTrial.h"
#include "app/StrokeShares.h"

namespace app {

// What people's recorded strokes must get on every level: their own kind accepted at least
// OWN_NEEDED of the time; every other kind (a wrong answer) at most OTHER_PER_LEVEL on any one
// level and OTHER_OVERALL over all levels together. Own strokes are dragged onto the level one by
// one; wrong answers are judged quickly and dragged where the quick verdict comes close to
// acceptance (LevelStrokeTrial::Judge).
class StrokeGoals {
public:
    static constexpr double OWN_NEEDED = 0.9;
    static constexpr double OTHER_PER_LEVEL = 0.15;
    static constexpr double OTHER_OVERALL = 0.05;

    struct Tally : StrokeShares {
        std::string ownKinds;
        bool OwnPassed() const { return Own() >= OWN_NEEDED; }
        bool OtherPassed() const { return Other() <= OTHER_PER_LEVEL; }
    };

    // Every usable stroke of the trial's level, judged.
    static Tally Measure(LevelStrokeTrial& trial);
    static bool OverallPassed(const StrokeShares& all) { return all.Other() <= OTHER_OVERALL; }
};

}  // namespace app
