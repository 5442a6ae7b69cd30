#pragma once

namespace app {

// How many of people's strokes a level accepted: of its own kind, and of the other kinds (wrong
// answers). Shares of nothing read as the goal's side: all own kept, no wrong answer passed.
struct StrokeShares {
    int ownAccepted = 0, ownTotal = 0, otherAccepted = 0, otherTotal = 0;

    void Count(bool own, bool accepted) {
        (own ? ownTotal : otherTotal) += 1;
        if (accepted) (own ? ownAccepted : otherAccepted) += 1;
    }
    double Own() const { return ownTotal == 0 ? 1.0 : static_cast<double>(ownAccepted) / ownTotal; }
    double Other() const { return otherTotal == 0 ? 0.0 : static_cast<double>(otherAccepted) / otherTotal; }
    StrokeShares& operator+=(const StrokeShares& more) {
        ownAccepted += more.ownAccepted;
        ownTotal += more.ownTotal;
        otherAccepted += more.otherAccepted;
        otherTotal += more.otherTotal;
        return *this;
    }
};

}  // namespace app
