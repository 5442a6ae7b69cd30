/*
 * Checks each stage that turns a raw drawing into comparable points: closing loops, scaling into
 * the unit square and resampling to evenly spaced samples, first alone and then chained through
 * NormalizeData. Asking for 100 steps gives 101 samples, because both ends are kept. Exact
 * comparisons are used where a value must come out unchanged, and EPS where rounding is allowed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GestureFixtures.h"
#include "recognition/GestureNormalizer.h"

namespace {

using test::Drawing;
using test::Line;

constexpr float EPS = 1e-5f;

TEST(Normalization, ClosedLineGainsItsClosingPointOnly) {
    // The second line is open, so it shows that closing leaves such lines at their own point
    // count.
    const GestureData square = Drawing({Line({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true), Line({{0, 0}, {2, 2}})});
    const GestureData closed = GestureNormalizer::NormalizeClosedLines(square);
    ASSERT_EQ(closed.lines[0]->points.size(), 5u);
    EXPECT_FLOAT_EQ(closed.lines[0]->points[4].x, 0.0f);
    // The closing point goes 99% of the way from the last point (0, 1) back to the first (0, 0),
    // so it stops at y = 0.01 and does not coincide with the start. The exact comparison pins the
    // float formula itself, rounding included.
    EXPECT_EQ(closed.lines[0]->points[4].y, 1.0f + 0.99f * (0.0f - 1.0f));  // 0.01 in float
    EXPECT_NEAR(closed.lines[0]->points[4].y, 0.01f, EPS);
    EXPECT_TRUE(closed.lines[0]->closedLine);
    EXPECT_EQ(closed.lines[1]->points.size(), 2u);
}

TEST(Normalization, LeavesItsInputUntouched) {
    const GestureData input = Drawing({Line({{0, 0}, {3, 0}, {3, 9}}, true)});
    const auto before = input.lines[0]->points;
    const GestureData out = GestureNormalizer::NormalizeData(input, true);
    EXPECT_EQ(input.lines[0]->points, before);
    // A fresh line object is required: if the output shared the input's line, resampling would
    // rewrite the caller's points.
    EXPECT_NE(out.lines[0].get(), input.lines[0].get());
    EXPECT_EQ(out.lines[0]->points.size(), 101u);
}

// The path is 4 long, so each of the 100 steps covers 0.04 and sample 25 lands at length 1, the
// corner. Sample 26 is then at (1, 0.04), already on the second leg.
TEST(Normalization, LShapeSplitsAtTheCornerSample) {
    // Lengths 0, 0.25, 1: samples 0..25 on the first leg (25 exactly at the corner).
    const auto points = GestureNormalizer::NormalizeDistribution(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 3}}, 100);
    ASSERT_EQ(points.size(), 101u);
    for (int k = 0; k <= 25; ++k) EXPECT_EQ(points[static_cast<std::size_t>(k)].y, 0.0f) << k;
    EXPECT_EQ(points[25].x, 1.0f);
    for (int k = 26; k <= 100; ++k) {
        EXPECT_EQ(points[static_cast<std::size_t>(k)].x, 1.0f) << k;
        EXPECT_GT(points[static_cast<std::size_t>(k)].y, 0.0f) << k;
    }
    EXPECT_EQ(points[100].y, 3.0f);
}

// Samples must follow the distance travelled, not the number of input points: 51 points cover the
// first half of this path and a single jump covers the second. The repeated points add segments of
// zero length, which must not lead to a division by zero.
TEST(Normalization, UnevenSpacingAndDuplicatesComeOutEven) {
    std::vector<Vector2> path;
    for (int i = 0; i <= 50; ++i) path.push_back({static_cast<float>(i) * 0.01f, 0});  // slow finger
    path.push_back({0.5f, 0});                                                              // resting
    path.push_back({0.5f, 0});
    path.push_back({1.0f, 0});  // one fast jump
    // Both ways of finding the segment for a sample have to meet the same expectation.
    for (const auto segments : {GestureNormalizer::Segments::Search, GestureNormalizer::Segments::Sweep}) {
        const auto points = GestureNormalizer::NormalizeDistribution(path, 100, segments);
        for (int k = 0; k <= 100; ++k) {
            EXPECT_NEAR(points[static_cast<std::size_t>(k)].x, static_cast<float>(k) / 100.0f, EPS) << k;
            EXPECT_FALSE(std::isnan(points[static_cast<std::size_t>(k)].x));
        }
    }
}

TEST(Normalization, ScaleKeepsAspectAndCentresTheShortSide) {
    struct Case {
        std::vector<Vector2> points;
        Vector2 firstOut, lastOut;
    };
    const Case cases[] = {
        {{{5, 0}, {5, 10}}, {0.5f, 0}, {0.5f, 1}},                 // vertical stroke
        {{{0, 0}, {200, 50}}, {0, 0.375f}, {1, 0.625f}},           // wide stroke
        {{{-3, 7}, {1, 7}}, {0, 0.5f}, {1, 0.5f}},                 // perfectly flat
        {{{2, 2}, {2, 2}, {2, 2}}, {0, 0}, {0, 0}},                // all points coincide
    };
    for (const Case& c : cases) {
        const GestureData out = GestureNormalizer::NormalizeScale(Drawing({Line(c.points)}));
        EXPECT_NEAR(out.lines[0]->points.front().x, c.firstOut.x, EPS);
        EXPECT_NEAR(out.lines[0]->points.front().y, c.firstOut.y, EPS);
        EXPECT_NEAR(out.lines[0]->points.back().x, c.lastOut.x, EPS);
        EXPECT_NEAR(out.lines[0]->points.back().y, c.lastOut.y, EPS);
    }
}

TEST(Normalization, WithoutScalingOnlyClosingAndResamplingApply) {
    const GestureData out = GestureNormalizer::NormalizeData(Drawing({Line({{10, 10}, {30, 10}})}), false);
    EXPECT_EQ(out.lines[0]->points.front().x, 10.0f);
    EXPECT_EQ(out.lines[0]->points.back().x, 30.0f);
    EXPECT_FLOAT_EQ(out.lines[0]->points[50].x, 20.0f);
}

// A path without length has no distance to spread samples over, whether it holds one point or
// several equal ones, yet callers still get the full 101 samples.
TEST(Normalization, DotsResampleToCopiesOfThemselves) {
    for (const std::vector<Vector2>& path : {std::vector<Vector2>{{4, 5}}, std::vector<Vector2>{{4, 5}, {4, 5}, {4, 5}}}) {
        const auto points = GestureNormalizer::NormalizeDistribution(path, 100, GestureNormalizer::Segments::Sweep);
        ASSERT_EQ(points.size(), 101u);
        for (const Vector2 p : points) EXPECT_EQ(p, (Vector2{4, 5}));
    }
}

// Missing lines or points raise an exception, while IsWellFormed lets a caller ask beforehand. One
// empty line spoils a drawing even beside a good one, and NaN or infinite coordinates are refused;
// a single finite point is enough to pass.
TEST(Normalization, EmptyInputIsRefusedNotRead) {
    EXPECT_THROW(GestureNormalizer::CalcRect(GestureData{}), std::out_of_range);
    EXPECT_THROW(GestureNormalizer::NormalizeData(Drawing({Line({})}), true), std::out_of_range);
    EXPECT_FALSE(GestureNormalizer::IsWellFormed(GestureData{}));
    EXPECT_FALSE(GestureNormalizer::IsWellFormed(Drawing({Line({{0, 0}}), Line({})})));
    EXPECT_FALSE(GestureNormalizer::IsWellFormed(Drawing({Line({{0, NAN}})})));
    EXPECT_FALSE(GestureNormalizer::IsWellFormed(Drawing({Line({{INFINITY, 0}})})));
    EXPECT_TRUE(GestureNormalizer::IsWellFormed(Drawing({Line({{0, 0}})})));
}

// The points span 4 by 3, so the square takes side 4 and the spare unit of height is split evenly:
// y starts at 0 - 0.5. The box covers both lines together, since y = 3 comes from the second.
TEST(Normalization, CalcRectIsTheBoundingSquare) {
    const engine::Rect r = GestureNormalizer::CalcRect(Drawing({Line({{0, 0}, {4, 1}}), Line({{2, 3}})}));
    EXPECT_FLOAT_EQ(r.width, 4.0f);
    EXPECT_FLOAT_EQ(r.height, 4.0f);
    EXPECT_FLOAT_EQ(r.x, 0.0f);
    EXPECT_FLOAT_EQ(r.y, -0.5f);
}

}  // namespace
