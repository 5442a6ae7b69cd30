/*
 * Pins down how three distances become one score between 0 and 1, how scores compare, and what the
 * shared empty result looks like. Each distance d counts as 1 - d/50, held at 0 from 50 upwards,
 * and position weighs four times as much as curvature or angle. Comparisons use that score alone,
 * so different distances can tie.
 */
#include <gtest/gtest.h>

#include <limits>

#include "recognition/RecognitionResult.h"
#include "recognition/Score.h"

namespace {

// Worked through for {10, 20, 5}: the parts are 0.8, 0.6 and 0.9, and (3.2 + 0.6 + 0.9) / 6 =
// 0.7833333. For {60, 0, 0} the position part stops at 0 instead of going negative, which leaves
// 2/6.
TEST(Score, FormulaWeighsPositionFourTimes) {
    struct Case {
        Score s;
        float expected;
    };
    for (const Case c : {Case{{0, 0, 0}, 1.0f}, Case{{50, 50, 50}, 0.0f}, Case{{25, 0, 0}, 0.6666667f},
                         Case{{60, 0, 0}, 0.3333333f}, Case{{10, 20, 5}, 0.7833333f}, Case{{0, 100, 100}, 0.6666667f},
                         Case{{1, 0, 0}, 0.9866667f}}) {
        EXPECT_FLOAT_EQ(c.s.score(), c.expected) << c.s.positionDistance << " " << c.s.curvatureDistance << " "
                                                 << c.s.angleDistance;
    }
}

TEST(Score, SinglePrecisionInTheStatedOrder) {
    // (4p + c) + a, then / 6, all in float: the exact bits levels were tuned against.
    const Score s{10, 20, 5};
    const float p = 1.0f - 10.0f / 50.0f, c = 1.0f - 20.0f / 50.0f, a = 1.0f - 5.0f / 50.0f;
    // Uses exact equality on purpose: another order of additions, or a step in double, could
    // change the last bit.
    EXPECT_EQ(s.score(), (4.0f * p + c + a) / 6.0f);
}

TEST(Score, MaxDistanceScoresZeroAndLosesToAnythingAboveZero) {
    const Score max = Score::MaxDistance();
    EXPECT_EQ(max.positionDistance, std::numeric_limits<float>::max());
    EXPECT_EQ(max.curvatureDistance, 3.4028235e38f);
    EXPECT_EQ(max.score(), 0.0f);
    // At 49 the position part is 0.02, which is enough to beat the maximum. At 50 all parts are 0
    // and the two tie.
    EXPECT_TRUE((Score{49, 50, 50} > max));
    EXPECT_FALSE((Score{50, 50, 50} > max));
    Score s{1, 2, 3};
    s.InitMax();
    EXPECT_EQ(s.angleDistance, std::numeric_limits<float>::max());
}

TEST(Score, ComparisonsLookAtTheScoreNotTheDistances) {
    const Score a{0, 0, 0}, b{1, 0, 0};
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(b < a);
    // Equal weights make 20 units of curvature cost as much as 20 of angle: both score 5.6/6.
    const Score c{0, 20, 0}, d{0, 0, 20};
    EXPECT_FALSE(c > d);
    EXPECT_FALSE(c < d);
    EXPECT_TRUE(c >= d && c <= d && d >= c && d <= c);
}

TEST(Score, BrokenDistancesStillScoreInsideTheRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN part counts as 0, leaving (0 + 1 + 1) / 6, so a broken distance cannot spread into the
    // total.
    EXPECT_EQ((Score{nan, 0, 0}.score()), 2.0f / 6.0f);
    EXPECT_EQ((Score{nan, nan, nan}.score()), 0.0f);
}

TEST(RecognitionResult, EmptyIsOneSharedObjectRecognisedByIdentity) {
    const auto& empty = RecognitionResult::Empty();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.get(), RecognitionResult::Empty().get());
    EXPECT_EQ(empty->gesture, nullptr);
    EXPECT_EQ(empty->recognitionTime, 0.0f);
    // Zero distances: its score reads 1.0, which is why only identity may be tested.
    EXPECT_EQ(empty->score.score(), 1.0f);
    // Same default content, different object: IsEmpty must say no, or a real perfect match could
    // pass for no result.
    const auto lookalike = std::make_shared<RecognitionResult>();
    EXPECT_EQ(lookalike->score.score(), 1.0f);
    EXPECT_FALSE(RecognitionResult::IsEmpty(lookalike));
    EXPECT_TRUE(RecognitionResult::IsEmpty(empty));
}

}  // namespace
