/*
 * Scores a normalised drawing against patterns by brute force and keeps the best match. Recognize
 * normalises the drawing, findPattern lists the possible orders of its lines, and
 * SearchThroughPatterns feeds those orders to CalcScore for usable patterns with the same number
 * of lines. CalcScore pairs lines by index and descends through CalcListScore to the position,
 * curvature and angle distances, which walk two point lists in step. Those distances index the
 * second list by the size of the first, so both sides must come from the same kind of
 * normalisation.
 */
#include "recognition/LiteralRecognizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "recognition/GestureMath.h"
#include "recognition/GestureNormalizer.h"
#include "recognition/SearchReport.h"

std::shared_ptr<RecognitionResult> LiteralRecognizer::Recognize(const GestureData& data, bool normalizeScale) const {
    // The same normalizeScale is used for the drawing here and for the patterns in the search;
    // with different settings the two sets of coordinates would not be comparable.
    return SearchReport::Run(data, patterns, [&] {
        const GestureData query = GestureNormalizer::NormalizeData(data, normalizeScale);
        return findPattern(query, normalizeScale);
    });
}

std::shared_ptr<RecognitionResult> LiteralRecognizer::findPattern(const GestureData& queryData,
                                                                  bool normalizeScale) const {
    std::vector<int> indexes(queryData.lines.size());
    for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<int>(i);
    const std::vector<std::vector<int>> perms = GenPermutations(indexes, 0);
    std::vector<GestureData> permuted;
    permuted.reserve(perms.size());
    for (const auto& order : perms) permuted.push_back(makePermutation(order, queryData));
    // GenPermutations puts the unswapped order first, so front() is the drawing as drawn. A
    // drawing without lines still yields one empty order, so front() exists.
    const std::vector<GestureData> single{permuted.front()};
    std::shared_ptr<RecognitionResult> r;
    // With no patterns, patterns.size() - 1 would wrap round to a huge index, so this case never
    // reaches the search.
    if (patterns.empty()) {
        r = SearchReport::NoMatch();
    } else {
        r = SearchThroughPatterns(0, patterns.size() - 1, queryData, normalizeScale, permuted, single);
    }
    SearchReport::LogSearchResult(*r);
    auto result = std::make_shared<RecognitionResult>();
    result->gesture = r->gesture;
    result->score = r->score;
    return result;
}

// Scans from beginIndex to endIndex, both inclusive. A later pattern or order replaces the best
// only when it is strictly better, so the first of equal scores wins; changing the visiting order
// can change the answer. When nothing beats MaxDistance, the returned gesture is null.
std::shared_ptr<RecognitionResult> LiteralRecognizer::SearchThroughPatterns(
    std::size_t beginIndex, std::size_t endIndex, const GestureData& queryData, bool normalizeScale,
    const std::vector<GestureData>& permutations, const std::vector<GestureData>& singlePermutation) const {
    Score best = Score::MaxDistance();
    std::shared_ptr<const GesturePattern> bestPattern;
    for (std::size_t i = beginIndex; i <= endIndex && i < patterns.size(); ++i) {
        const auto& p = patterns[i];
        if (!SearchReport::IsUsable(p)) continue;
        const GestureData shape = GestureNormalizer::NormalizeData(p->gesture, normalizeScale);
        if (shape.lines.size() != queryData.lines.size()) continue;
        // A pattern with a fixed line order meets only the drawn order; the others meet every
        // order, for example 6 for three lines.
        const std::vector<GestureData>& candidates = p->useLinesOrder ? singlePermutation : permutations;
        for (const GestureData& c : candidates) {
            const Score s = CalcScore(c, shape, p->useLinesDirections);
            if (s > best) {
                best = s;
                bestPattern = p;
            }
        }
    }
    auto result = std::make_shared<RecognitionResult>();
    result->gesture = bestPattern;
    result->score = best;
    return result;
}

// Builds every order of list[low..] by putting each remaining element at `low` in turn and
// recursing on the rest. For {0, 1, 2} the result is 012, 021, 102, 120, 210, 201. PatternSearch
// uses this same sequence, so ties between orders fall the same way in both searches.
std::vector<std::vector<int>> LiteralRecognizer::GenPermutations(std::vector<int>& list, std::size_t low) {
    if (low + 1 >= list.size()) return {list};
    std::vector<std::vector<int>> result = GenPermutations(list, low + 1);
    for (std::size_t i = low + 1; i < list.size(); ++i) {
        Swap(list, low, i);
        for (auto& order : GenPermutations(list, low + 1)) result.push_back(std::move(order));
        // Undoing the swap gives the next i the same starting list and hands the caller's list
        // back unchanged.
        Swap(list, low, i);
    }
    return result;
}

std::vector<int>& LiteralRecognizer::Swap(std::vector<int>& list, std::size_t a, std::size_t b) {
    std::swap(list[a], list[b]);
    return list;
}

GestureData LiteralRecognizer::makePermutation(const std::vector<int>& indexes, const GestureData& data) {
    GestureData result;
    result.lines.reserve(indexes.size());
    for (const int index : indexes) result.lines.push_back(data.lines[static_cast<std::size_t>(index)]);
    return result;
}

Score LiteralRecognizer::CalcScore(const GestureData& data1, const GestureData& data2, bool useLinesDirections) {
    if (data1.lines.size() != data2.lines.size()) return Score::MaxDistance();
    std::vector<Score> taken;
    for (std::size_t j = 0; j < data1.lines.size(); ++j) {
        const GestureLine& drawn = *data1.lines[j];
        const GestureLine& pattern = *data2.lines[j];
        Score s = CalcListScore(drawn.points, pattern.points, pattern.closedLine);
        if (!useLinesDirections) {
            // Only the pattern is turned round, never the drawing. On equal scores the reversed
            // result is taken, which matters because its three distances may differ from the
            // forward ones; PatternSearch::LineScore keeps the same rule.
            const std::vector<Vector2> reversed(pattern.points.rbegin(), pattern.points.rend());
            const Score sReversed = CalcListScore(drawn.points, reversed, pattern.closedLine);
            s = s > sReversed ? s : sReversed;
        }
        taken.push_back(s);
    }
    // Pointers are gathered only after `taken` is full, since a push_back could move its elements
    // and leave earlier pointers dangling.
    std::vector<const Score*> lineScores;
    for (const Score& s : taken) lineScores.push_back(&s);
    return Score::Mean(lineScores);
}

Score LiteralRecognizer::CalcListScore(const std::vector<Vector2>& points1, const std::vector<Vector2>& points2,
                                       bool points2IsClosed) {
    return points2IsClosed ? CalcCircularListScore(points1, points2) : CalcLinearListScore(points1, points2);
}

// Tries each point of the loop as its start and keeps the best, the earliest on ties. Each rotated
// list repeats its start at the end: four points from shift 1 give 1, 2, 3, 0, 1. The extra point
// lets the direction windows reach over the closing segment.
Score LiteralRecognizer::CalcCircularListScore(const std::vector<Vector2>& points1,
                                               const std::vector<Vector2>& points2) {
    const std::size_t k = points2.size();
    Score best;
    for (std::size_t shift = 0; shift < k; ++shift) {
        std::vector<Vector2> rotated;
        rotated.reserve(k + 1);
        for (std::size_t j = 0; j <= k; ++j) rotated.push_back(points2[(shift + j) % k]);
        const Score s = CalcLinearListScore(points1, rotated);
        if (shift == 0 || s > best) best = s;
    }
    return best;
}

Score LiteralRecognizer::CalcLinearListScore(const std::vector<Vector2>& points1,
                                             const std::vector<Vector2>& points2) {
    return Score{CalcPositionDistance(points1, points2), CalcCurvatureDistance(points1, points2),
                 CalcAngleDistance(points1, points2)};
}

float LiteralRecognizer::CalcPositionDistance(const std::vector<Vector2>& points1,
                                              const std::vector<Vector2>& points2) {
    float sum = 0.0f;
    // The count comes from points1, so points2 must be at least as long. For a closed pattern it
    // is one longer, and the repeated last point adds no position term.
    for (std::size_t i = 0; i < points1.size(); ++i) sum += GestureMath::PositionTerm(points1[i], points2[i]);
    return sum;
}

float LiteralRecognizer::CalcCurvatureDistance(const std::vector<Vector2>& points1,
                                               const std::vector<Vector2>& points2) {
    const std::vector<float> c1 = CalcCurvature(points1);
    const std::vector<float> c2 = CalcCurvature(points2);
    float sum = 0.0f;
    for (std::size_t i = 0; i < points1.size(); ++i) sum += GestureMath::CurvatureTerm(c1[i], c2[i]);
    return sum;
}

float LiteralRecognizer::CalcAngleDistance(const std::vector<Vector2>& points1,
                                           const std::vector<Vector2>& points2) {
    const std::vector<float> a1 = CalcAngles(points1);
    const std::vector<float> a2 = CalcAngles(points2);
    float sum = 0.0f;
    for (std::size_t i = 0; i < points1.size(); ++i) sum += GestureMath::AngleTerm(a1[i], a2[i]);
    return sum;
}

// The direction at a point runs from DIRECTION_WINDOW points before it to as many after it. The
// window is cut off at the ends of the list, so point 0 looks only ahead and the last point only
// back.
std::vector<float> LiteralRecognizer::CalcAngles(const std::vector<Vector2>& points) {
    const int count = static_cast<int>(points.size());
    std::vector<float> angles(points.size());
    for (int i = 0; i < count; ++i) {
        const int a = std::max(i - GestureMath::DIRECTION_WINDOW, 0);
        const int b = std::min(i + GestureMath::DIRECTION_WINDOW, count - 1);
        angles[static_cast<std::size_t>(i)] =
            GestureMath::Direction(points[static_cast<std::size_t>(b)] - points[static_cast<std::size_t>(a)]);
    }
    return angles;
}

// Turning at point i is the angle between the direction arriving from i - W and the one leaving
// towards i + W. Points without a full window on both sides get 0. With W = 10 and 30 points, 10
// zeros, turns for points 10 to 19 and 10 zeros make 30 values, one per point.
std::vector<float> LiteralRecognizer::CalcCurvature(const std::vector<Vector2>& points) {
    constexpr int W = GestureMath::DIRECTION_WINDOW;
    const int count = static_cast<int>(points.size());
    std::vector<float> curvature(W, 0.0f);
    for (int i = W; i <= count - W - 1; ++i) {
        const auto at = [&](int index) { return points[static_cast<std::size_t>(index)]; };
        const float alpha = GestureMath::SignedDirection(at(i) - at(i - W));
        const float beta = GestureMath::SignedDirection(at(i + W) - at(i));
        curvature.push_back(GestureMath::SignedTurn(alpha, beta));
    }
    curvature.insert(curvature.end(), W, 0.0f);
    return curvature;
}
