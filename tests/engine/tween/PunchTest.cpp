/*
 * Checks the punch, a kick to a full offset followed by smaller swings that end at rest.
 * PunchCurve is measured first by itself, and then scale and position punches run on nodes in a
 * TweenWorld. The rule behind the later cases is that a punch ends where it started, so looping
 * it, restarting it or punching again in mid-swing must not shift the rest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenTestSupport.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::PunchCurve;
using engine::Tweens;
using engine::Vector3;

TEST(PunchTest, CurveKicksToTheFullPunchThenSwingsSmallerAndEndsAtRest) {
    struct Case {
        float duration;
        int vibrato;
        float elasticity;
        int swings;
    };
    // The swings come from duration times vibrato: 0.5 * 10 = 5, and 0.3 * 5 = 1.5 gives 2. A
    // vibrato of 0 still makes one swing.
    const Case cases[] = {{0.3f, 5, 1.0f, 2}, {0.5f, 10, 1.0f, 5}, {1.0f, 2, 0.5f, 2}, {1.0f, 0, 1.0f, 1}};
    for (const Case& c : cases) {
        const PunchCurve curve(c.duration, c.vibrato, c.elasticity);
        ASSERT_EQ(curve.Swings(), c.swings) << c.duration << " s, vibrato " << c.vibrato;
        // The time is split into one leg more than there are swings, the last one returning to
        // rest: 5 swings make legs of 1/6.
        const float leg = 1.0f / static_cast<float>(c.swings + 1);
        EXPECT_EQ(curve.Offset(0.0f), 0.0f);
        EXPECT_EQ(curve.Offset(1.0f), 0.0f);
        EXPECT_NEAR(curve.Offset(leg), 1.0f, 1e-5f);
        // With a single swing the second leg already ends at rest, so there is no swing back to
        // measure. With 2 swings and elasticity 0.5 the swing back is -(1 - 1/2) * 0.5 = -0.25.
        if (c.swings > 1) {
            const float back = -(1.0f - 1.0f / static_cast<float>(c.swings)) * c.elasticity;
            EXPECT_NEAR(curve.Offset(2 * leg), back, 1e-5f);
        }
        float peak = 0;
        for (int i = 0; i <= 1000; ++i) peak = std::max(peak, std::abs(curve.Offset(static_cast<float>(i) / 1000)));
        EXPECT_LE(peak, 1.0f + 1e-6f);
    }
}

TEST(PunchTest, PunchScaleReturnsExactlyToWhereItStarted) {
    struct Case {
        Vector3 punch;
        float duration;
        int vibrato;
        float elasticity;
        Ease ease;
    };
    // OutBounce touches its end value before time is up and InBack dips below 0, so the curve also
    // gets progress that is early or out of range.
    const Case cases[] = {
        {{0.1f, 0.1f, 1.0f}, 0.3f, 5, 1.0f, Ease::OutBounce},
        {{0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.0f, engine::DEFAULT_EASE},
        {{0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.0f, Ease::InBack},
    };
    for (const Case& c : cases) {
        test::TweenWorld scene;
        // A rest other than 1 tells a return to the starting scale from a reset to the default.
        const Vector3 rest{0.8f, 0.8f, 0.8f};
        scene.node.Transform().localScale = rest;
        Tweens::PunchScale(scene.node, c.punch, c.duration, c.vibrato, c.elasticity)->SetEase(c.ease);
        float highest = rest.x;
        float lowest = rest.x;
        bool moved = false;
        for (int frame = 0; frame < 60; ++frame) {
            scene.world.StepFrames(1);
            const float x = scene.node.Transform().localScale.x;
            highest = std::max(highest, x);
            lowest = std::min(lowest, x);
            // The scale ends at its rest, so without this flag a punch that never ran would pass
            // the equality check below.
            moved = moved || x != rest.x;
        }
        EXPECT_TRUE(moved);
        EXPECT_EQ(scene.node.Transform().localScale, rest);
        EXPECT_LE(highest, rest.x + c.punch.x + 1e-5f);
        // The scale is read once per frame and the peak can fall between two frames, so 70 percent
        // of the punch is enough.
        EXPECT_GT(highest, rest.x + c.punch.x * 0.7f);
        EXPECT_LT(lowest, rest.x) << "with full elasticity the punch swings back past its rest";
    }
}

TEST(PunchTest, WithoutElasticityThePunchNeverGoesBehindItsRest) {
    test::TweenWorld scene;
    Tweens::PunchScale(scene.node, Vector3{0.5f, 0.5f, 0.5f}, 1.0f, 6, 0.0f);
    // One frame more than the punch's second, so that it has surely ended when the rest is
    // compared.
    for (int frame = 0; frame < 61; ++frame) {
        scene.world.StepFrames(1);
        EXPECT_GE(scene.node.Transform().localScale.x, 1.0f);
    }
    EXPECT_EQ(scene.node.Transform().localScale, Vector3::One());
}

// The pointing hand bobs forever from its rest position; showing it again restarts the bob from
// rest without drifting.
TEST(PunchTest, AnEndlessPositionPunchBobsAboutItsRestAndRestartsWithoutDrift) {
    test::TweenWorld scene;
    engine::Node& hand = scene.node.CreateChild("hand");
    // The order matters: the old bob has to stop before the hand is put back, and the hand must be
    // at its rest before the new punch takes its start from there.
    auto show = [&] {
        Tweens::Kill(hand);
        hand.Transform().SetLocalPosition(Vector3{0, 0, 0});
        Tweens::PunchPosition(hand, Vector3{0, -30, 0}, 1.0f, 2, 0.5f)->SetLoops(-1);
    };
    show();
    float lowest = 0;
    float highest = 0;
    for (int second = 1; second <= 5; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            scene.world.StepFrames(1);
            lowest = std::min(lowest, hand.Transform().localPosition().y);
            highest = std::max(highest, hand.Transform().localPosition().y);
        }
        EXPECT_NEAR(hand.Transform().localPosition().y, 0.0f, 1e-3f) << "back at rest after lap " << second;
    }
    // The punch points down, so its full kick is the lowest value. The tolerance allows for a peak
    // between two frames.
    EXPECT_NEAR(lowest, -30.0f, 0.5f);
    EXPECT_NEAR(highest, 7.5f, 0.5f);  // the swing back: half the size, half the elasticity
    EXPECT_EQ(hand.Transform().localPosition().x, 0.0f);

    // Stops partway through a lap, so that the hand is away from its rest when it is shown again.
    scene.world.StepSeconds(0.4);
    // The height a new hand reaches after 0.25 s in a world of its own, as the measure for the
    // restarted one.
    const float fresh = [&] {
        test::TweenWorld other;
        engine::Node& otherHand = other.node.CreateChild("hand");
        Tweens::PunchPosition(otherHand, Vector3{0, -30, 0}, 1.0f, 2, 0.5f)->SetLoops(-1);
        other.world.StepSeconds(0.25);
        return otherHand.Transform().localPosition().y;
    }();
    show();
    scene.world.StepSeconds(0.25);
    EXPECT_NEAR(hand.Transform().localPosition().y, fresh, 1e-4f);
    // The old bob must be gone; were it still running, two tweens would move the same hand.
    EXPECT_EQ(scene.Manager().ActiveCount(), 1u);
}

}  // namespace

namespace {

// A popup shown again while its punch still swings.
TEST(PunchTest, PunchingAgainMidSwingKeepsTheRest) {
    test::TweenWorld scene;
    engine::Node& other = scene.world.ActiveScene().CreateRoot("other");
    test::Counter firstCompleted;
    Tweens::PunchScale(scene.node, Vector3{0.1f, 0.1f, 1}, 0.3f, 5, 1)->OnComplete(firstCompleted.Callback());
    auto otherPunch = Tweens::PunchScale(other, Vector3{0.1f, 0.1f, 1}, 0.3f, 5, 1);
    // Moves the same node but its position instead of its scale, so the second scale punch must
    // not end it.
    auto bob = Tweens::PunchPosition(scene.node, Vector3{0, -30, 0}, 1.0f, 2, 0.5f);
    // Four frames into a punch of 0.3 s, the scale is well away from its rest.
    scene.world.StepFrames(4);
    ASSERT_NE(scene.node.Transform().localScale, Vector3::One());
    // Starting the second punch completes the first at once: its callback runs and the scale
    // returns to 1 before any further frame. The new punch therefore takes 1 as its rest and not
    // the swung-out scale.
    Tweens::PunchScale(scene.node, Vector3{0.1f, 0.1f, 1}, 0.3f, 5, 1);
    EXPECT_EQ(firstCompleted.calls, 1);
    EXPECT_EQ(scene.node.Transform().localScale, Vector3::One());
    EXPECT_TRUE(otherPunch->IsActive()) << "another node's punch is left alone";
    EXPECT_TRUE(bob->IsActive()) << "a position punch is another channel";
    scene.world.StepSeconds(1.0);
    // Had the second punch started from the swung-out scale, it would have returned to that and
    // the node would have kept the wrong size.
    EXPECT_EQ(scene.node.Transform().localScale, Vector3::One());
}

}  // namespace
