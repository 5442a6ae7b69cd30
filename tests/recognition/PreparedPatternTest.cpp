/*
 * Compares the values a prepared pattern stores in advance with those the reference recogniser
 * computes from scratch, and checks that a prepared pattern notices when its source has changed.
 * The comparison repeats the normalisation separately, then walks through each starting point in
 * both directions. Random strokes from a fixed seed supply the shapes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "GestureFixtures.h"
#include "recognition/LiteralRecognizer.h"
#include "recognition/PreparedPattern.h"

namespace {

// Stricter than ==: 0.0 and -0.0 count as different, while two NaNs with the same bits count as
// equal.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// For every start and direction, the stored values are the reference's own for the list it
// compares from there.
void ExpectReferenceValues(const PreparedLineDirection& prepared, const std::vector<Vector2>& points, bool closed) {
    const std::size_t k = points.size();
    for (int shift = 0; shift < prepared.shiftCount; ++shift) {
        std::vector<Vector2> compared;
        // A closed loop is read round from its start and back to it, hence k + 1 points. With k =
        // 101 and shift 100 the indices run 100, 0, 1 and so on up to 100 again.
        for (std::size_t j = 0; j < (closed ? k + 1 : k); ++j) compared.push_back(points[(static_cast<std::size_t>(shift) + j) % k]);
        const auto angles = LiteralRecognizer::CalcAngles(compared);
        const auto curvature = LiteralRecognizer::CalcCurvature(compared);
        for (int i = 0; i < PreparedLineDirection::COUNT; ++i) {
            ASSERT_TRUE(SameBits(prepared.Angle(i, shift), angles[static_cast<std::size_t>(i)])) << shift << " " << i;
            ASSERT_TRUE(SameBits(prepared.Curvature(i, shift), curvature[static_cast<std::size_t>(i)])) << shift << " " << i;
            // The stored coordinates are one continuous array, and a start is just an offset into
            // it.
            ASSERT_EQ(prepared.xs[static_cast<std::size_t>(shift + i)], compared[static_cast<std::size_t>(i)].x);
        }
    }
}

TEST(PreparedPattern, StoresTheReferenceValuesForEveryStartAndDirection) {
    test::RandomStrokes random(7);
    for (int n = 0; n < 6; ++n) {
        const bool closed = n % 2 == 0;
        const auto pattern = test::Pattern("P", {test::Line(random.Points(), closed)});
        // n below 4 is scaled and even n is closed, so the six rounds cover all four combinations.
        const PreparedPattern prepared(pattern, n < 4);
        const GestureData shape = GestureNormalizer::NormalizeData(pattern->gesture, n < 4);
        const auto& points = shape.lines[0]->points;
        ExpectReferenceValues(prepared.Lines()[0].forward, points, closed);
        ExpectReferenceValues(prepared.Lines()[0].reversed, {points.rbegin(), points.rend()}, closed);
        // Each of the 101 samples of a loop can be a start; an open line has just one.
        EXPECT_EQ(prepared.Lines()[0].forward.shiftCount, closed ? 101 : 1);
    }
}

TEST(PreparedPattern, NoticesEditsMadeInPlace) {
    const auto pattern = test::Pattern("P", {test::Line({{0, 0}, {1, 0}})});
    const PreparedPattern prepared(pattern, true);
    EXPECT_TRUE(prepared.IsCurrent(pattern, true));
    EXPECT_FALSE(prepared.IsCurrent(pattern, false));
    pattern->gesture.lines[0]->points.push_back({1, 1});
    EXPECT_FALSE(prepared.IsCurrent(pattern, true));
    // Removing the added point restores the shape, so the last check can fail only because of the
    // changed flag.
    pattern->gesture.lines[0]->points.pop_back();
    pattern->useLinesDirections = true;
    EXPECT_FALSE(prepared.IsCurrent(pattern, true));
}

}  // namespace
