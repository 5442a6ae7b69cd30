// The search rules, checked on the reference search; the production recogniser is held equal to
// it separately (RecognizerEquivalenceTest), and every case here runs through both.
#include <gtest/gtest.h>

#include <algorithm>

#include "GestureFixtures.h"
#include "engine/Log.h"
#include "recognition/LiteralRecognizer.h"
#include "recognition/Recognizer.h"

namespace {

using test::Circle;
using test::Drawing;
using test::Line;
using test::Pattern;

// One drawing's outcome from the reference search and from the production one, kept side by side
// so a test can examine either.
struct BothResults {
    std::shared_ptr<RecognitionResult> literal;
    std::shared_ptr<RecognitionResult> fast;
};

// Log echo is switched off for each test, since refused patterns and drawings may be logged, and
// switched on again afterwards because the setting is global.
class SearchRules : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }

    // Gives both recognisers the same pattern objects and the same drawing, then demands identical
    // results. Distances are compared exactly, without a tolerance, and the pattern by pointer, so
    // an equal-looking copy would not pass. This is why most tests below look only at the literal
    // result.
    BothResults Recognize(const std::vector<std::shared_ptr<GesturePattern>>& patterns, const GestureData& drawing,
                          bool scale = true) {
        LiteralRecognizer literal;
        Recognizer fast;
        literal.patterns = fast.patterns = patterns;
        BothResults r{literal.Recognize(drawing, scale), fast.Recognize(drawing, scale)};
        EXPECT_EQ(r.literal->gesture, r.fast->gesture);
        EXPECT_EQ(r.literal->score.positionDistance, r.fast->score.positionDistance);
        EXPECT_EQ(r.literal->score.curvatureDistance, r.fast->score.curvatureDistance);
        EXPECT_EQ(r.literal->score.angleDistance, r.fast->score.angleDistance);
        return r;
    }
};

// The order is that of recursive swapping, not sorted order: swapping 0 with 2 in {0, 1, 2} gives
// {2, 1, 0}, which therefore comes before {2, 0, 1}. The input list is permuted in place, so each
// swap has to be undone.
TEST_F(SearchRules, PermutationsComeInSwapOrder) {
    std::vector<int> three{0, 1, 2};
    const auto orders = LiteralRecognizer::GenPermutations(three, 0);
    EXPECT_EQ(orders, (std::vector<std::vector<int>>{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}}));
    EXPECT_EQ(three, (std::vector<int>{0, 1, 2}));  // restored
    std::vector<int> one{0}, none;
    EXPECT_EQ(LiteralRecognizer::GenPermutations(one, 0), (std::vector<std::vector<int>>{{0}}));
    // No lines still give one order, the empty one, rather than no orders at all.
    EXPECT_EQ(LiteralRecognizer::GenPermutations(none, 0), (std::vector<std::vector<int>>{{}}));
}

TEST_F(SearchRules, PermutedDrawingsShareTheLineObjects) {
    const GestureData drawing = Drawing({Line({{0, 0}}), Line({{1, 1}})});
    const GestureData swapped = LiteralRecognizer::makePermutation({1, 0}, drawing);
    EXPECT_EQ(swapped.lines[0].get(), drawing.lines[1].get());
    EXPECT_EQ(swapped.lines[1].get(), drawing.lines[0].get());
}

TEST_F(SearchRules, IdenticalOpenDrawingScoresOne) {
    const auto zigzag = Line({{0, 0}, {1, 2}, {2, 0}, {3, 2}});
    const auto r = Recognize({Pattern("Zigzag", {zigzag})}, Drawing({zigzag}));
    ASSERT_TRUE(r.literal->gesture);
    // Exactly 1 is expected, since both sides go through the same normalisation and every distance
    // must come out as zero.
    EXPECT_EQ(r.literal->score.score(), 1.0f);
}

TEST_F(SearchRules, ClosedLoopMatchesFromAnyStartAndEitherWay) {
    const auto circle = Pattern("Circle", {Line(Circle(40), true)});
    const auto same = Recognize({circle}, Drawing({Line(Circle(40), true)}));
    // The repeated start point of a rotated loop enters the last direction window.
    EXPECT_GT(same.literal->score.score(), 0.999f);
    EXPECT_LT(same.literal->score.score(), 1.0f);
    // 2.3 radians is about 14.6 of the circle's 40 steps, so these corners fall between those of
    // the pattern. The match is therefore close but not perfect, hence the lower bound of 0.98.
    std::vector<Vector2> elsewhere = Circle(40, 2.3f);
    std::reverse(elsewhere.begin(), elsewhere.end());
    const auto other = Recognize({circle}, Drawing({Line(elsewhere, true)}));
    EXPECT_GT(other.literal->score.score(), 0.98f);
}

TEST_F(SearchRules, DirectionsFreeOrFixed) {
    std::vector<Vector2> forward{{0, 0}, {1, 0}, {1, 1}};
    std::vector<Vector2> backward(forward.rbegin(), forward.rend());
    const auto free = Recognize({Pattern("L", {Line(forward)})}, Drawing({Line(backward)}));
    EXPECT_NEAR(free.literal->score.score(), 1.0f, 1e-5f);
    // With directions fixed, the backward stroke is compared as drawn: sample 0 pairs (0, 0) with
    // (1, 1), and only the corner in the middle coincides.
    const auto fixed = Recognize({Pattern("L", {Line(forward)}, false, true)}, Drawing({Line(backward)}));
    EXPECT_GT(fixed.literal->score.positionDistance, 30.0f);
}

TEST_F(SearchRules, LineOrderFreeOrFixed) {
    const auto bar = Line({{0, 0}, {1, 0}});
    const auto stem = Line({{0.5f, 0}, {0.5f, 1}});
    const auto freeOrder = Pattern("T", {bar, stem});
    const auto inOrder = Recognize({freeOrder}, Drawing({bar, stem}));
    const auto swapped = Recognize({freeOrder}, Drawing({stem, bar}));
    // Free order tries the permutations, so both drawings end in the same pairing of lines and the
    // scores can be compared exactly.
    EXPECT_EQ(inOrder.literal->score.score(), swapped.literal->score.score());
    const auto fixedOrder = Pattern("T", {bar, stem}, true);
    const auto fixedSwapped = Recognize({fixedOrder}, Drawing({stem, bar}));
    // Fixed order pairs the bar with the stem, which costs score even though the drawing as a
    // whole has the same shape.
    EXPECT_LT(fixedSwapped.literal->score.score(), swapped.literal->score.score());
}

TEST_F(SearchRules, LineCountMustMatch) {
    const auto two = Pattern("Two", {Line({{0, 0}, {1, 0}}), Line({{0, 1}, {1, 1}})});
    const auto r = Recognize({two}, Drawing({Line({{0, 0}, {1, 0}})}));
    EXPECT_EQ(r.literal->gesture, nullptr);
    // With no candidate compared, the score stays at its starting point: the maximum distance,
    // which counts as 0.
    EXPECT_EQ(r.literal->score.score(), 0.0f);
    EXPECT_EQ(r.literal->score.positionDistance, Score::MaxDistance().positionDistance);
    // Still a result of its own: only the drawing surface hands out the shared empty one.
    EXPECT_NE(r.literal, RecognitionResult::Empty());
    EXPECT_NE(r.fast, RecognitionResult::Empty());
}

// Both patterns score the same here, so a later one has to be strictly better to replace the one
// already found.
TEST_F(SearchRules, EarliestPatternWinsTies) {
    const auto line = Line({{0, 0}, {1, 1}});
    const auto first = Pattern("First", {line});
    const auto second = Pattern("Second", {line});
    const auto r = Recognize({first, second}, Drawing({line}));
    EXPECT_EQ(r.literal->gesture, first);
}

TEST_F(SearchRules, BadDrawingsGiveNoPatternInsteadOfFailing) {
    const auto circle = Pattern("Circle", {Line(Circle(12), true)});
    const GestureData cases[] = {
        GestureData{},
        Drawing({Line({})}),
        Drawing({Line({{1, 1}})}),
        Drawing({Line({{3, 3}, {3, 3}, {3, 3}})}),
        Drawing({Line({{0, 0}, {NAN, 1}})}),
        Drawing({Line({{0, 0}, {INFINITY, 1}})}),
        Drawing({Line({{0, 0}, {1, 1}}), Line({{0, 0}, {1, 1}}), Line({{0, 0}, {1, 1}})}),
    };
    // The two dot drawings are well formed and have one line, so they may match the circle; for
    // them only the score range is checked. A NaN score would fail both bounds. The other cases
    // have the wrong line count or unusable points and must give no pattern.
    for (const GestureData& drawing : cases) {
        const auto r = Recognize({circle}, drawing);
        EXPECT_GE(r.fast->score.score(), 0.0f);
        EXPECT_LE(r.fast->score.score(), 1.0f);
        if (drawing.lines.size() != 1 || !GestureNormalizer::IsWellFormed(drawing)) {
            EXPECT_EQ(r.fast->gesture, nullptr);
        }
    }
}

TEST_F(SearchRules, BrokenPatternsAreSkipped) {
    const auto good = Pattern("Good", {Line({{0, 0}, {1, 0}})});
    const auto empty = Pattern("Empty", {Line({})});
    auto none = std::make_shared<GesturePattern>();
    // The bad entries, a pattern with an empty line, a null pointer and one without lines, come
    // before the good one, so the search has to carry on past each of them.
    const auto r = Recognize({empty, nullptr, none, good}, Drawing({Line({{0, 0}, {1, 0}})}));
    EXPECT_EQ(r.literal->gesture, good);
}

}  // namespace
