/*
 * Checks paths first as geometry and then as movement. The first cases ask a TweenPath for points
 * by share of its length, with ShareAtPoint giving the share at which a way-point lies. The later
 * ones let tweens carry nodes through a TweenWorld, where the path is built only when the tween
 * starts, so the world must tick before the path can be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::PathType;
using engine::TweenPath;
using engine::Tweens;
using engine::Vector3;

// Compares each axis by itself, so the tolerance is not a distance. A tolerance of 0 asks for
// equal values.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The segments differ in length and turn sharply, so even speed and smooth bends do not come about
// by accident.
const std::vector<Vector3> ZIGZAG = {{0, 0, 0}, {100, 200, 0}, {300, 150, 0}, {320, -80, 0}, {40, -60, 0}};

TEST(PathTest, PassesThroughEveryPointAtAnyResolution) {
    for (PathType type : {PathType::CatmullRom, PathType::Linear}) {
        for (int resolution : {1, 4, 10, 30}) {
            const TweenPath path(ZIGZAG, type, resolution);
            // Points holds the way-points and not the samples between them, so its size does not
            // change with the resolution.
            ASSERT_EQ(path.Points().size(), ZIGZAG.size());
            for (std::size_t i = 0; i < ZIGZAG.size(); ++i) {
                ExpectNear(path.PointAt(path.ShareAtPoint(i)), ZIGZAG[i], 1e-3f, "way-point");
            }
            ExpectNear(path.PointAt(0), ZIGZAG.front(), 0, "start");
            EXPECT_EQ(path.PointAt(1), ZIGZAG.back());
        }
    }
}

TEST(PathTest, IsWalkedAtConstantSpeedAlongACurveThatBendsThroughThePoints) {
    const TweenPath path(ZIGZAG, PathType::CatmullRom, 10);
    constexpr int STEPS = 200;
    const float expected = path.Length() / STEPS;
    for (int i = 0; i < STEPS; ++i) {
        // Equal steps in share must cover equal distances. This measures the straight line between
        // two points, which is a little shorter than the curve, so the steps cannot all match
        // exactly.
        const float step = Vector3::Distance(path.PointAt(static_cast<float>(i) / STEPS),
                                             path.PointAt(static_cast<float>(i + 1) / STEPS));
        EXPECT_NEAR(step, expected, expected * 0.08f) << "step " << i;
    }
    // A curve, not the straight chords: halfway along the first segment it bulges off the chord.
    const TweenPath straight(ZIGZAG, PathType::Linear, 10);
    EXPECT_GT(path.Length(), straight.Length());
    // The chord from (0, 0) to (100, 200) has its middle at (50, 100); the curve must pass more
    // than one unit away from it.
    const Vector3 middle = path.PointOnSegment(0, 0.5f);
    EXPECT_GT(Vector3::Distance(middle, Vector3{50, 100, 0}), 1.0f);
}

TEST(PathTest, AClosedLoopRunsSmoothlyThroughItsClosingPoint) {
    const std::vector<Vector3> loop = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}};
    const TweenPath path(loop, PathType::CatmullRom, 10);
    // The path counts as closed because its first and last points are equal.
    ASSERT_TRUE(path.IsClosed());
    const Vector3 arriving = path.PointAt(1.0f) - path.PointAt(0.995f);
    const Vector3 leaving = path.PointAt(0.005f) - path.PointAt(0.0f);
    // Compares the direction of the last half percent with that of the first. A cosine above 0.98
    // allows a turn of about 11 degrees; with straight segments this corner would turn by 90
    // degrees and give 0. The loop is flat, so z is left out.
    const float cosine = (arriving.x * leaving.x + arriving.y * leaving.y) / (arriving.Magnitude() * leaving.Magnitude());
    EXPECT_GT(cosine, 0.98f);
}

TEST(PathTest, RepeatedPointsAddNothingAndASinglePointStaysPut) {
    // The four points collapse to (5, 5) and (10, 5), which are 5 apart.
    const TweenPath repeated({{5, 5, 0}, {5, 5, 0}, {10, 5, 0}, {10, 5, 0}}, PathType::CatmullRom, 10);
    EXPECT_EQ(repeated.Points().size(), 2u);
    EXPECT_NEAR(repeated.Length(), 5.0f, 1e-4f);
    const TweenPath single({{7, 8, 0}, {7, 8, 0}}, PathType::CatmullRom, 10);
    EXPECT_EQ(single.Length(), 0.0f);
    // With a length of 0 there is nothing to take a share of, yet the point must still come back.
    EXPECT_EQ(single.PointAt(0.5f), (Vector3{7, 8, 0}));
}

// The tutorial hand: standing on the last way-point C, it loops C → B → A → C every 3 s.
TEST(PathTest, AnEndlessPathMoveLoopsThroughItsPointsInWorldSpace) {
    test::TweenWorld scene;
    scene.node.Transform().anchoredPosition = {200, 300};  // the hand's parent sits off the origin
    engine::Node& hand = scene.node.CreateChild("hand");
    const Vector3 a{300, 500, 0}, b{600, 900, 0}, c{800, 400, 0};
    hand.Transform().SetPosition(c);
    // The first way-point is where the hand already stands, so the start adds no point of its own
    // and the path has four points, not five.
    auto tween = Tweens::Path(hand, {c, b, a, c}, 3.0f, PathType::CatmullRom, 10);
    tween->SetEase(engine::Ease::Linear).SetLoops(-1);
    scene.world.Tick(0.0);  // starts the walk and builds the path from where the hand stands
    const TweenPath& path = tween->Path();
    ASSERT_EQ(path.Points().size(), 4u);
    // With a linear ease the share of the length equals the share of the time, so multiplying by
    // the 3 s lap gives the moment the hand reaches B.
    const double atB = path.ShareAtPoint(1) * 3.0;
    const double atA = path.ShareAtPoint(2) * 3.0;
    for (int lap = 0; lap < 3; ++lap) {
        const double lapStart = lap * 3.0;
        // Tick takes a time span, so each one is worked out from Now. That way rounding does not
        // add up over the laps.
        scene.world.Tick(lapStart + atB - scene.world.Now());
        ExpectNear(hand.Transform().position(), b, 0.05f, "at B");
        scene.world.Tick(lapStart + atA - scene.world.Now());
        ExpectNear(hand.Transform().position(), a, 0.05f, "at A");
        scene.world.Tick(lapStart + 3.0 - scene.world.Now());
        ExpectNear(hand.Transform().position(), c, 0.05f, "back at C");
    }
    // Following a path moves the hand but does not turn it.
    EXPECT_EQ(hand.Transform().localEulerAngles, (Vector3{0, 0, 0}));
    EXPECT_TRUE(tween->IsActive());
}

TEST(PathTest, APathThroughOnePointWhereTheNodeStandsKeepsItThere) {
    test::TweenWorld scene;
    const Vector3 only{120, 240, 0};
    scene.node.Transform().SetPosition(only);
    Tweens::Path(scene.node, {only, only}, 3.0f)->SetLoops(-1);
    // Runs past the end of the first 3 s lap, so restarting a path of no length is covered as
    // well.
    scene.world.StepSeconds(4.0);
    ExpectNear(scene.node.Transform().position(), only, 1e-4f, "kept");
}

TEST(PathTest, WorldAndLocalMovesEndWhereTheyWereSent) {
    test::TweenWorld scene;
    // Moves the parent off the origin, so that world and local positions of the children differ
    // and a mix-up of the two shows.
    scene.node.Transform().anchoredPosition = {100, 50};
    engine::Node& world = scene.node.CreateChild("world");
    engine::Node& local = scene.node.CreateChild("local");
    Tweens::Move(world, Vector3{400, 400, 0}, 0.3f);
    Tweens::MoveLocal(local, Vector3{400, 400, 0}, 0.3f);
    engine::Node& walker = scene.node.CreateChild("walker");
    Tweens::LocalPath(walker, {{150, 50, 0}, {150, 150, 0}}, 0.3f, PathType::Linear);
    scene.world.StepSeconds(0.3);
    ExpectNear(world.Transform().position(), {400, 400, 0}, 1e-3f, "world move");
    ExpectNear(local.Transform().localPosition(), {400, 400, 0}, 1e-3f, "local move");
    ExpectNear(walker.Transform().localPosition(), {150, 150, 0}, 1e-3f, "local path");
    // The parent's (100, 50) plus the local (400, 400) gives (500, 450).
    ExpectNear(local.Transform().position(), {500, 450, 0}, 1e-3f, "a local move is relative to the parent");
}

}  // namespace
