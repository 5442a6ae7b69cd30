/*
 * Checks the arithmetic of RectTransform on a parent and one child: from anchors, pivot and size
 * to a rectangle, and between local and world points. Fields are set directly and results read
 * back at once, with no scene or frame step. Expected values are worked out by hand from the 400 x
 * 200 parent, whose edges lie at x = -200 and 200 and y = -100 and 100.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Rotations go through floating-point sines and cosines, so a quarter or half turn leaves small
// remainders that an exact comparison would reject.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 400 × 200 parent centred on the world origin.
struct ParentFixture : ::testing::Test {
    ParentFixture() {
        parent.Transform().sizeDelta = {400, 200};
        child = &parent.CreateChild("child");
    }
    Node parent{"parent"};
    Node* child = nullptr;
};

// Five inputs and the two results expected from them. The rectangle is measured from the child's
// own pivot, the position from the parent's.
struct AnchorCase {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expectedRect;
    Vector3 expectedLocalPosition;
};

class AnchorLayout : public ParentFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorLayout, PlacesTheRectangleFromAnchorsPivotAndSize) {
    const AnchorCase& c = GetParam();
    auto& t = child->Transform();
    t.anchorMin = c.anchorMin;
    t.anchorMax = c.anchorMax;
    t.pivot = c.pivot;
    t.sizeDelta = c.sizeDelta;
    t.anchoredPosition = c.anchoredPosition;
    EXPECT_EQ(t.rect(), c.expectedRect);
    ExpectNear(t.localPosition(), c.expectedLocalPosition);
    // With an unrotated, unscaled parent at the origin, local positions are world positions.
    ExpectNear(t.position(), c.expectedLocalPosition);
}

// The size is the anchors' share of the parent plus sizeDelta: in the second case 400 - 20 = 380
// by 200 - 20 = 180. The rectangle starts at minus pivot times size, so a top-right pivot on 50 x
// 30 gives (-50, -30). The position is the anchor point plus the offset: (-200, -100) + (10, 10) =
// (-190, -90) in the second case and (200, 100) + (-5, -5) = (195, 95) in the third.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayout,
    ::testing::Values(
        // centred, fixed size
        AnchorCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20, 0}},
        // stretched with a 10-unit inset, pivot lower-left
        AnchorCase{{0, 0}, {1, 1}, {0, 0}, {-20, -20}, {10, 10}, {0, 0, 380, 180}, {-190, -90, 0}},
        // pinned to the top-right corner by its own top-right corner
        AnchorCase{{1, 1}, {1, 1}, {1, 1}, {50, 30}, {-5, -5}, {-50, -30, 50, 30}, {195, 95, 0}},
        // stretched horizontally along the bottom edge, centred pivot
        AnchorCase{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0}, {-200, 0, 400, 40}, {0, -100, 0}}));

TEST_F(ParentFixture, SetPositionAndLocalPositionRoundTripThroughAScaledRotatedParent) {
    auto& p = parent.Transform();
    p.anchoredPosition = {300, 500};
    p.localScale = {2, 2, 1};
    p.localEulerAngles = {0, 0, 90};
    auto& t = child->Transform();
    // Anchoring to the lower-left corner keeps the anchor point away from the parent's pivot, so
    // both setters have to allow for that offset when they work out anchoredPosition.
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 0};

    t.SetPosition({310, 520, 0});
    ExpectNear(t.position(), {310, 520, 0});
    // (10, 20) away in world, undone by the parent's scale 2 and quarter turn: (10, -5) locally.
    ExpectNear(t.localPosition(), {10, -5, 0});

    t.SetLocalPosition({-7, 3, 0});
    ExpectNear(t.localPosition(), {-7, 3, 0});
    ExpectNear(p.InverseTransformPoint(t.position()), {-7, 3, 0});
}

TEST_F(ParentFixture, WorldToLocalIsTheInverseOfLocalToWorld) {
    auto& p = parent.Transform();
    p.anchoredPosition = {540, 960};
    p.localScale = {0.5f, 1.5f, 1};
    p.localEulerAngles = {0, 0, 30};
    child->Transform().anchoredPosition = {40, -60};
    // Uneven scale, a tilted parent and a child turned to its back: the inverse must undo these
    // steps in the reverse order, or the points do not come back.
    child->Transform().localEulerAngles = {0, 180, 10};
    const auto& t = child->Transform();
    for (Vector3 local : {Vector3{0, 0, 0}, Vector3{10, 0, 0}, Vector3{-3, 25, 0}}) {
        ExpectNear(t.InverseTransformPoint(t.TransformPoint(local)), local);
    }
}

TEST_F(ParentFixture, RotationAboutYByHalfATurnMirrorsHorizontally) {
    auto& t = child->Transform();
    t.anchoredPosition = {50, 0};
    t.localEulerAngles = {0, 180, 0};
    // Half a turn about y negates local x and leaves y alone: 50 - 10 = 40.
    ExpectNear(t.TransformPoint({10, 5, 0}), {40, 5, 0});
    Vector3 corners[4];
    t.sizeDelta = {20, 10};
    // Corner 0 is the lower left and corner 2 the upper right in local terms. For a 20 x 10 child
    // they are (-10, -5) and (10, 5), and the turn sends their x to 60 and 40.
    t.GetWorldCorners(corners);
    // The lower-left corner lands on the right.
    ExpectNear(corners[0], {60, -5, 0});
    ExpectNear(corners[2], {40, 5, 0});
}

TEST_F(ParentFixture, ZeroScaleCollapsesInsteadOfProducingNaN) {
    parent.Transform().localScale = {0, 0, 1};
    const Vector3 local = child->Transform().InverseTransformPoint({100, 100, 0});
    // A zero scale has no inverse, so the result is defined as the origin. NaN equals nothing,
    // itself included, so this comparison would also catch it.
    EXPECT_EQ(local, Vector3(0, 0, 0));
}

// The first argument is the axis, 0 for width and 1 for height. The anchors already give 0.5 * 400
// = 200 of width and the full 200 of height, so sizeDelta must supply 300 - 200 = 100 and 50 - 200
// = -150.
TEST_F(ParentFixture, SetSizeWithCurrentAnchorsAccountsForStretch) {
    auto& t = child->Transform();
    t.anchorMin = {0.25f, 0};
    t.anchorMax = {0.75f, 1};
    t.SetSizeWithCurrentAnchors(0, 300);
    t.SetSizeWithCurrentAnchors(1, 50);
    EXPECT_FLOAT_EQ(t.rect().width, 300);
    EXPECT_FLOAT_EQ(t.rect().height, 50);
    EXPECT_FLOAT_EQ(t.sizeDelta.x, 100);
    EXPECT_FLOAT_EQ(t.sizeDelta.y, -150);
}

}  // namespace
