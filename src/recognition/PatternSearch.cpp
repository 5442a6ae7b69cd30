/*
 * Finds the best pattern for a prepared drawing while skipping comparisons that cannot win. Search
 * walks patterns and line orders, LineScore picks the better direction of a line pair, BestShift
 * the better starting point, and Compare adds up the distances of one alignment. Bounds travel
 * down this chain and an empty optional travels back up, meaning that the comparison was excluded.
 * For single-line drawings, SeedScore sets a floor before the search starts. Visiting order and
 * tie rules must stay in step with LiteralRecognizer, or equal scores would pick different
 * results.
 */
#include "recognition/PatternSearch.h"

#include <algorithm>

#include "recognition/GestureMath.h"
#include "recognition/LiteralRecognizer.h"
#include "recognition/ShiftBlock.h"

namespace {

constexpr int COUNT = PreparedLineDirection::COUNT;
constexpr int CHECK_EVERY = 8;

// The starting point of a loop nearest the drawing's first point: a likely good comparison.
int NearestStart(const PreparedDrawingLine& drawn, const PreparedLineDirection& pattern) {
    int nearest = 0;
    float nearestSquared = 0.0f;
    // An open line has a single start, so the answer is 0; for a loop the lowest index wins a tie.
    for (int s = 0; s < pattern.shiftCount; ++s) {
        const float dx = drawn.xs[0] - pattern.xs[static_cast<std::size_t>(s)];
        const float dy = drawn.ys[0] - pattern.ys[static_cast<std::size_t>(s)];
        const float squared = dx * dx + dy * dy;
        if (s == 0 || squared < nearestSquared) {
            nearest = s;
            nearestSquared = squared;
        }
    }
    return nearest;
}

// A rough likeness (squared distances at every fifth point) for choosing which comparison to
// score first; only that choice depends on it, never a result.
float Roughly(const PreparedDrawingLine& drawn, const PreparedLineDirection& pattern, int shift) {
    float sum = 0.0f;
    for (std::size_t k = 0; k < static_cast<std::size_t>(COUNT); k += 5) {
        const float dx = drawn.xs[k] - pattern.xs[static_cast<std::size_t>(shift) + k];
        const float dy = drawn.ys[k] - pattern.ys[static_cast<std::size_t>(shift) + k];
        sum += dx * dx + dy * dy;
    }
    return sum;
}

}  // namespace

// Adds the distances in the order position, curvature, angle, and tests the bounds between stages
// with the missing distances taken as 0. Terms go into one running sum in index order, as in the
// reference, because float addition gives different last bits in another order. A returned score
// may still lose, as nothing is tested after the angles; the caller has to compare it.
std::optional<Score> PatternSearch::Compare(const PreparedDrawingLine& drawn, const PreparedLineDirection& pattern,
                                            int shift, Bounds bounds) {
    // The coordinates are stored with the loop's points repeated, so starting at `shift` is a
    // plain pointer offset and needs no wrapping.
    const float* qx = pattern.xs.data() + shift;
    const float* qy = pattern.ys.data() + shift;
    float position = 0.0f;
    int i = 0;
    // The bound is tested once per block of CHECK_EVERY points, not after each one; the loop after
    // this takes the points left when COUNT is not a multiple of it.
    for (; i + CHECK_EVERY <= COUNT; i += CHECK_EVERY) {
        for (int k = i; k < i + CHECK_EVERY; ++k) {
            position += GestureMath::PositionTerm({drawn.xs[static_cast<std::size_t>(k)], drawn.ys[static_cast<std::size_t>(k)]},
                                                  {qx[k], qy[k]});
        }
        if (bounds.Excludes(Score{position, 0.0f, 0.0f}.score())) return std::nullopt;
    }
    for (; i < COUNT; ++i) {
        position += GestureMath::PositionTerm({drawn.xs[static_cast<std::size_t>(i)], drawn.ys[static_cast<std::size_t>(i)]},
                                              {qx[i], qy[i]});
    }
    // Terms outside the turning range are |0 - 0| / 360 on both sides and add nothing.
    float curvature = 0.0f;
    for (int k = GestureMath::DIRECTION_WINDOW; k <= pattern.curvatureLast; ++k) {
        curvature += GestureMath::CurvatureTerm(drawn.curvature[static_cast<std::size_t>(k)], pattern.Curvature(k, shift));
    }
    if (bounds.Excludes(Score{position, curvature, 0.0f}.score())) return std::nullopt;
    float angle = 0.0f;
    for (int k = 0; k < COUNT; ++k) {
        angle += GestureMath::AngleTerm(drawn.angles[static_cast<std::size_t>(k)], pattern.Angle(k, shift));
    }
    return Score{position, curvature, angle};
}

std::optional<Score> PatternSearch::BestShift(const PreparedDrawingLine& drawn, const PreparedLineDirection& pattern,
                                              Bounds bounds) {
    std::optional<Score> best;
    float bestScore = 0.0f;
    // Strictly greater, so the earliest start keeps its place on a tie, as in
    // CalcCircularListScore.
    const auto consider = [&](const std::optional<Score>& s) {
        if (!s) return;
        const float value = s->score();
        if (!best || value > bestScore) {
            best = s;
            bestScore = value;
        }
    };
    // Only loops have more than one start, so open lines always take the plain path below.
    if (pattern.shiftCount > 1 && ShiftBlock::Available()) {
        for (int first = 0; first < pattern.shiftCount; first += ShiftBlock::LANES) {
            // The last group may be short: with 8 lanes and 20 starts the groups hold 8, 8 and 4.
            const int count = std::min(ShiftBlock::LANES, pattern.shiftCount - first);
            // The limit is fixed for a whole group; a better score found inside it tightens only
            // the next group, and `consider` settles the order within the group.
            const float atMost = best ? std::max(bounds.atMost, bestScore) : bounds.atMost;
            // Lanes come back in shift order, so the first of equal scores still wins.
            for (const auto& s : ShiftBlock::Compare(drawn, pattern, first, count, atMost, bounds.below)) consider(s);
        }
        return best;
    }
    for (int shift = 0; shift < pattern.shiftCount; ++shift) {
        Bounds local = bounds;
        // A later start must beat the best so far strictly to replace it.
        if (best) local.atMost = std::max(local.atMost, bestScore);
        consider(Compare(drawn, pattern, shift, local));
    }
    return best;
}

// Empty only when every direction tried was excluded. If one direction is excluded, the other
// stands alone; on equal scores the reversed one is returned, as in LiteralRecognizer::CalcScore.
std::optional<Score> PatternSearch::LineScore(const PreparedDrawingLine& drawn, const PreparedLine& pattern,
                                              bool useLinesDirections, Bounds bounds) {
    const std::optional<Score> forward = BestShift(drawn, pattern.forward, bounds);
    if (useLinesDirections) return forward;
    Bounds reversedBounds = bounds;
    // The reversed comparison is taken on ties, so only what falls below the forward result is moot.
    if (forward) reversedBounds.below = std::max(reversedBounds.below, forward->score());
    const std::optional<Score> reversed = BestShift(drawn, pattern.reversed, reversedBounds);
    if (!forward) return reversed;
    if (!reversed) return forward;
    return *forward > *reversed ? forward : reversed;
}

// Needs a drawing with at least one line; Search calls it only for exactly one. It returns -1, the
// default of Bounds, when no single-line pattern exists. The search later meets the seeded
// comparison again and does not lose it, since `below` excludes only strictly smaller bounds.
float PatternSearch::SeedScore(const PreparedDrawing& drawing, const std::vector<const PreparedPattern*>& patterns) {
    // Any score actually reached is a floor under the final best: comparisons below it cannot
    // win. The likeliest comparison (loops started nearest the drawing's start, the one of them
    // closest in position) is scored in full to set that floor before the search starts.
    const PreparedDrawingLine& drawn = drawing.Lines().front();
    const PreparedLineDirection* likeliest = nullptr;
    int likeliestShift = 0;
    float likeliestPosition = 0.0f;
    const auto consider = [&](const PreparedLineDirection& direction) {
        const int shift = NearestStart(drawn, direction);
        const float position = Roughly(drawn, direction, shift);
        if (!likeliest || position < likeliestPosition) {
            likeliest = &direction;
            likeliestShift = shift;
            likeliestPosition = position;
        }
    };
    for (const PreparedPattern* pattern : patterns) {
        if (pattern->Lines().size() != 1) continue;
        const PreparedLine& line = pattern->Lines().front();
        consider(line.forward);
        // The reversed data is prepared only for patterns that ignore direction, so it must not be
        // read for the others.
        if (!pattern->UseLinesDirections()) consider(line.reversed);
    }
    if (!likeliest) return -1.0f;
    const std::optional<Score> s = Compare(drawn, *likeliest, likeliestShift, Bounds{});
    return s ? s->score() : -1.0f;
}

std::shared_ptr<RecognitionResult> PatternSearch::Search(const PreparedDrawing& drawing,
                                                         const std::vector<const PreparedPattern*>& patterns) {
    const std::size_t m = drawing.Lines().size();
    Score best = Score::MaxDistance();
    std::shared_ptr<const GesturePattern> bestPattern;
    auto result = std::make_shared<RecognitionResult>();
    // Without lines there is nothing to compare, and the result is MaxDistance with no gesture.
    if (m == 0) {
        result->score = best;
        return result;
    }

    std::vector<int> identity(m);
    for (std::size_t i = 0; i < m; ++i) identity[i] = static_cast<int>(i);
    std::vector<std::vector<int>> orders;
    // The number of orders grows as a factorial, so they are generated only if some pattern with m
    // lines accepts a free order.
    const bool anyFreeOrder = std::any_of(patterns.begin(), patterns.end(), [&](const PreparedPattern* p) {
        return p->Lines().size() == m && !p->UseLinesOrder();
    });
    if (m > 1 && anyFreeOrder) {
        orders = LiteralRecognizer::GenPermutations(identity, 0);
    } else {
        orders = {identity};
    }
    // GenPermutations swaps inside `identity` but restores it, so this is still the drawn order.
    const std::vector<std::vector<int>> drawnOrder{identity};
    const float seed = m == 1 ? SeedScore(drawing, patterns) : -1.0f;

    std::vector<std::optional<Score>> pairs(m * m);
    std::vector<bool> pairDone(m * m);
    std::vector<const Score*> taken(m);
    for (const PreparedPattern* pattern : patterns) {
        if (pattern->Lines().size() != m) continue;
        // With several lines the bounds keep their defaults: a weak line can still belong to the
        // best mean, so a single line's score cannot rule out the candidate.
        Bounds bounds;
        if (m == 1) {
            // One line: the line's score is the candidate's score, so the search-wide bounds apply.
            bounds.atMost = best.score();
            bounds.below = seed;
        }
        // The scores belong to one pattern, so the marks are cleared for each; stale entries would
        // credit this pattern with another's lines.
        std::fill(pairDone.begin(), pairDone.end(), false);
        const auto& candidates = pattern->UseLinesOrder() ? drawnOrder : orders;
        for (const auto& order : candidates) {
            bool complete = true;
            for (std::size_t j = 0; j < m; ++j) {
                const std::size_t drawnIndex = static_cast<std::size_t>(order[j]);
                const std::size_t pair = drawnIndex * m + j;
                if (!pairDone[pair]) {
                    pairs[pair] = LineScore(drawing.Lines()[drawnIndex], pattern->Lines()[j],
                                            pattern->UseLinesDirections(), bounds);
                    pairDone[pair] = true;
                }
                if (!pairs[pair]) {
                    complete = false;
                    break;
                }
                // Points into `pairs`, which is never resized during the search, so the pointers
                // stay valid until the mean is taken.
                taken[j] = &*pairs[pair];
            }
            if (!complete) continue;
            const Score s = Score::Mean(taken);
            // Strictly greater, so the earlier pattern or order keeps a tie, as in the reference.
            if (s > best) {
                best = s;
                bestPattern = pattern->Pattern();
            }
        }
    }
    result->gesture = bestPattern;
    result->score = best;
    return result;
}
