/*
 * Tallies one level: joins its own kinds with commas, then judges each usable stroke that is
 * either own or a wrong answer. A stroke without a verdict still counts in the total, as not
 * accepted.
 */
#include "app/StrokeGoals.h"

namespace app {

StrokeGoals::Tally StrokeGoals::Measure(LevelStrokeTrial& trial) {
    Tally tally;
    for (const std::string& kind : trial.OwnKinds()) tally.ownKinds += (tally.ownKinds.empty() ? "" : ",") + kind;
    const std::size_t count = trial.StrokeCount();
    for (std::size_t i = 0; i < count; ++i) {
        const auto side = trial.SideOf(i);
        if (!trial.Usable(i) || side == LevelStrokeTrial::Side::Neither) continue;
        const bool own = side == LevelStrokeTrial::Side::Own;
        const auto verdict = trial.Judge(i, own);
        tally.Count(own, verdict && verdict->accepted);
    }
    return tally;
}

}  // namespace app
