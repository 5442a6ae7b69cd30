/*
 * Checks MyFunc's point-list extents, its point-in-polygon test and its money text with plain
 * values. Both size functions start from inverted bounds, minimum 1 and maximum 0, which the
 * points then lower and raise. Their results are plain extents only for points within 0..1, so the
 * cases also fix what an empty list and points beyond that range give.
 */
#include <gtest/gtest.h>

#include <vector>

#include "puzzle/MyFunc.h"

namespace {

TEST(MyFuncSize, StartingBoundsAreTheInvertedUnitSquare) {
    // With no points both sides stay at 0 - 1, so the diagonal is the square root of 2, not 0.
    EXPECT_FLOAT_EQ(MyFunc::GetSizePolygon({}), 1.4142135f);
    const std::vector<Vector2> single{{0.4f, 0.6f}};
    EXPECT_EQ(MyFunc::GetSizePolygon(single), 0.0f);
    const std::vector<Vector2> two{{0.2f, 0.3f}, {0.5f, 0.7f}};
    // Sides of 0.3 and 0.4 give the diagonal 0.5.
    EXPECT_FLOAT_EQ(MyFunc::GetSizePolygon(two), 0.5f);
    // Outside 0..1 the starting bounds take part: measured from x = 1 and to x = 0.
    const std::vector<Vector2> right{{1.5f, 0.5f}, {2.0f, 0.5f}};
    EXPECT_FLOAT_EQ(MyFunc::GetSizePolygon(right), 1.0f);
    const std::vector<Vector2> left{{-0.5f, 0.5f}};
    EXPECT_FLOAT_EQ(MyFunc::GetSizePolygon(left), 0.5f);
}

TEST(MyFuncSize, LineExtentAlongOneAxis) {
    EXPECT_EQ(MyFunc::GetSizeLine({}, true), 1.0f);
    const std::vector<Vector2> single{{0.3f, 0.3f}};
    EXPECT_EQ(MyFunc::GetSizeLine(single, false), 0.0f);
    const std::vector<Vector2> two{{0.1f, 0.9f}, {0.4f, 0.2f}};
    // The flag picks the axis: true measures y, 0.9 - 0.2, and false measures x, 0.4 - 0.1.
    EXPECT_FLOAT_EQ(MyFunc::GetSizeLine(two, true), 0.7f);
    EXPECT_FLOAT_EQ(MyFunc::GetSizeLine(two, false), 0.3f);
    const std::vector<Vector2> beyond{{1.2f, 0.0f}, {1.4f, 0.0f}};
    EXPECT_FLOAT_EQ(MyFunc::GetSizeLine(beyond, false), 0.4f);  // from the starting min of 1
}

TEST(MyFuncContains, HalfOpenEdgesOfTheUnitSquare) {
    const std::vector<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    struct Case {
        Vector2 p;
        bool inside;
    };
    // Points on the left and bottom edges count as inside, those on the right and top edges as
    // outside.
    for (const Case c : {Case{{0.5f, 0.5f}, true}, Case{{1.5f, 0.5f}, false}, Case{{0.0f, 0.5f}, true},
                         Case{{1.0f, 0.5f}, false}, Case{{0.5f, 0.0f}, true}, Case{{0.5f, 1.0f}, false},
                         Case{{-0.1f, 0.5f}, false}}) {
        EXPECT_EQ(MyFunc::ContainsPoint(square, c.p), c.inside) << c.p.x << ", " << c.p.y;
    }
    EXPECT_FALSE(MyFunc::ContainsPoint({}, {0.5f, 0.5f}));
    // A polygon without area contains nothing, not even a point lying on its line.
    const std::vector<Vector2> flat{{0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}};
    for (const Vector2 p : {Vector2{0.2f, 0.5f}, Vector2{0.5f, 0.4f}, Vector2{-1, 0.5f}}) {
        EXPECT_FALSE(MyFunc::ContainsPoint(flat, p));
    }
    // A concave polygon: the notch of a U is outside.
    const std::vector<Vector2> u{{0, 0}, {1, 0}, {1, 1}, {0.7f, 1}, {0.7f, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}};
    EXPECT_FALSE(MyFunc::ContainsPoint(u, {0.5f, 0.6f}));
    EXPECT_TRUE(MyFunc::ContainsPoint(u, {0.15f, 0.6f}));
    EXPECT_TRUE(MyFunc::ContainsPoint(u, {0.5f, 0.1f}));
}

TEST(MyFuncMoney, GroupsDigitsInThrees) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int; negating
    // that amount would overflow for the same reason.
    const std::pair<int, const char*> cases[] = {{0, "0"},          {7, "7"},
                                                 {999, "999"},      {1000, "1,000"},
                                                 {1250, "1,250"},   {-1250, "-1,250"},
                                                 {123456, "123,456"}, {1234567, "1,234,567"},
                                                 {2147483647, "2,147,483,647"}, {-2147483647 - 1, "-2,147,483,648"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(MyFunc::FormatMoney(amount), text);
}

}  // namespace
