#include <gtest/gtest.h>

#include <vector>

#include "../engine/ui/UiTestScene.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/EllipseLayout.h"
#include "ui/RectangleLayout.h"

namespace {

using PuzzleLevel::Layout::EllipseLayout;
using PuzzleLevel::Layout::RectangleLayout;

struct Point {
    float x;
    float y;
};

// A layout node in the middle of the canvas with `children` children placed by one frame.
template <class LayoutType>
struct LayoutScene {
    explicit LayoutScene(int children, std::function<void(LayoutType&)> configure = {}) {
        engine::Node& node = ui.Box("Layout", {340, 760, 400, 400});
        for (int i = 0; i < children; ++i) {
            engine::Node& child = node.CreateChild("Child" + std::to_string(i));
            child.Transform().pivot = {0, 1};  // the layout re-centres it
            child.Transform().anchorMin = child.Transform().anchorMax = {1, 1};
        }
        layout = &node.AddComponent<LayoutType>();
        if (configure) {
            configure(*layout);
            layout->SetDirty();
        }
        Relayout();
    }
    // The layout pass, as the frame runs it before hit tests and drawing.
    void Relayout() { engine::LayoutRebuilder::RebuildDirty(ui.world); }
    std::vector<Point> Positions() const {
        std::vector<Point> points;
        for (const auto& child : layout->GetNode().Children()) {
            auto p = child->Transform().localPosition();
            points.push_back({p.x, p.y});
        }
        return points;
    }
    test::UiTestScene ui;
    LayoutType* layout = nullptr;
};

void ExpectPositions(const std::vector<Point>& actual, const std::vector<Point>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 0.05f) << "child " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 0.05f) << "child " << i;
    }
}

TEST(EllipseLayoutTest, PlacesChildrenEvenlyOnTheEllipseFromTheStartAngle) {
    struct Case {
        int children;
        float startAngle;
        std::vector<Point> expected;
    };
    const std::vector<Case> cases = {
        {6, 0, {{150, 0}, {41.6f, 72.06f}, {-41.6f, 72.06f}, {-150, 0}, {-41.6f, -72.06f}, {41.6f, -72.06f}}},
        {1, 0, {{150, 0}}},
        {1, 90, {{0, 75}}},
        {1, 270, {{0, -75}}},
        {2, 0, {{150, 0}, {-150, 0}}},
        {4, 45, {{67.08f, 67.08f}, {-67.08f, 67.08f}, {-67.08f, -67.08f}, {67.08f, -67.08f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("children " + std::to_string(c.children) + ", start " + std::to_string(c.startAngle));
        LayoutScene<EllipseLayout> scene(c.children, [&](EllipseLayout& l) { l.StartAngle = c.startAngle; });
        ExpectPositions(scene.Positions(), c.expected);
    }
}

// Settled: the angle is reduced to 0 … 360 before it becomes a point, so a child lands in the
// direction of its angle however far the running angle has gone.
TEST(EllipseLayoutTest, AnglesPastAFullTurnOrBelowZeroKeepTheirDirection) {
    for (float degrees : {100.0f, 200.0f, 300.0f, 45.0f}) {
        SCOPED_TRACE(degrees);
        const auto once = EllipseLayout::PointAt(75, 150, degrees);
        const auto later = EllipseLayout::PointAt(75, 150, degrees + 360);
        const auto earlier = EllipseLayout::PointAt(75, 150, degrees - 360);
        EXPECT_NEAR(later.x, once.x, 0.01f);
        EXPECT_NEAR(later.y, once.y, 0.01f);
        EXPECT_NEAR(earlier.x, once.x, 0.01f);
        EXPECT_NEAR(earlier.y, once.y, 0.01f);
    }
    // Start 170 with six children: the last running angle is 470 degrees, the direction 110.
    LayoutScene<EllipseLayout> scene(6, [](EllipseLayout& l) { l.StartAngle = 170; });
    const auto last = scene.Positions()[5];
    const auto expected = EllipseLayout::PointAt(75, 150, 110);
    EXPECT_LT(last.x, 0);
    EXPECT_GT(last.y, 0);
    EXPECT_NEAR(last.x, expected.x, 0.05f);
    EXPECT_NEAR(last.y, expected.y, 0.05f);
}

TEST(EllipseLayoutTest, CentresEachChildAndRecordsWhatItDrives) {
    LayoutScene<EllipseLayout> scene(3);
    for (const auto& child : scene.layout->GetNode().Children()) {
        const auto& t = child->Transform();
        EXPECT_EQ(t.pivot, (engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(t.anchorMin, (engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(t.anchorMax, (engine::Vector2{0.5f, 0.5f}));
    }
    EXPECT_EQ(scene.layout->GetNode().ChildCount(), 3u);
}

TEST(RectangleLayoutTest, GoesAroundTheRectangleCounterClockwiseFromTheBottomLeft) {
    struct Case {
        int children;
        int pointsY;
        std::vector<Point> expected;
    };
    const std::vector<Case> cases = {
        {4, 2, {{-150, -150}, {150, -150}, {150, 150}, {-150, 150}}},
        {8, 3, {{-150, -150}, {0, -150}, {150, -150}, {150, 0}, {150, 150}, {0, 150}, {-150, 150}, {-150, 0}}},
        {6, 2, {{-150, -150}, {0, -150}, {150, -150}, {150, 150}, {0, 150}, {-150, 150}}},
        {10, 4, {{-150, -150}, {0, -150}, {150, -150}, {150, -50}, {150, 50}, {150, 150}, {0, 150},
                 {-150, 150}, {-150, 50}, {-150, -50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("children " + std::to_string(c.children) + ", points " + std::to_string(c.pointsY));
        LayoutScene<RectangleLayout> scene(c.children, [&](RectangleLayout& l) { l.numberPointsY = c.pointsY; });
        ExpectPositions(scene.Positions(), c.expected);
    }
}

// Settled: a horizontal side with a single point puts it in the middle of that side.
TEST(RectangleLayoutTest, ASinglePointOnTheHorizontalSidesSitsInTheirMiddle) {
    // Four children with three points a side: one between the corners on each vertical side and
    // one point on each horizontal side.
    LayoutScene<RectangleLayout> scene(4, [](RectangleLayout& l) { l.numberPointsY = 3; });
    ExpectPositions(scene.Positions(), {{0, -150}, {150, 0}, {0, 150}, {-150, 0}});
}

// Settled: fewer than two points a side count as two (the corners alone).
TEST(RectangleLayoutTest, FewerThanTwoPointsASideCountAsTheCorners) {
    for (int pointsY : {1, 0, -3}) {
        SCOPED_TRACE(pointsY);
        LayoutScene<RectangleLayout> scene(4, [&](RectangleLayout& l) { l.numberPointsY = pointsY; });
        ExpectPositions(scene.Positions(), {{-150, -150}, {150, -150}, {150, 150}, {-150, 150}});
    }
}

TEST(RectangleLayoutTest, FollowsItsChildrenWhenOneIsAddedAndCountsHiddenOnes) {
    LayoutScene<RectangleLayout> scene(4);
    engine::Node& node = scene.layout->GetNode();
    node.Child(1)->SetActive(false);  // still takes its turn
    node.CreateChild("Fifth");
    node.CreateChild("Sixth");
    scene.Relayout();
    ExpectPositions(scene.Positions(), {{-150, -150}, {0, -150}, {150, -150}, {150, 150}, {0, 150}, {-150, 150}});
}

}  // namespace
