/*
 * Ends tweens early in several ways and checks the value left behind and the callbacks that run. A
 * plain kill leaves the value where it is and reports only the kill, while a kill with completion
 * first jumps to the end value and reports completion too. A destroyed target ends its tweens
 * without either report. The tests start tweens through Tweens, step the world partway, end them,
 * then step further to show that nothing moves any more.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vector3;
using test::Counter;

// The attached callbacks point into these counters, so the object must stay in place for as long
// as the tween may call them.
struct Callbacks {
    Counter updated, completed, killed;
    void Attach(engine::Tween& tween) {
        tween.OnUpdate(updated.Callback()).OnComplete(completed.Callback()).OnKill(killed.Callback());
    }
};

// At 0.5 s the scale is halfway from 1 to 2, while the rotation is still in its 5 s delay. Both
// count as tweens of the node, so Kill returns 2; the tween on the other node plays on.
TEST(TweenKillTest, KillByTargetStopsWhereItIsOrCompletes) {
    for (bool complete : {false, true}) {
        test::TweenWorld scene;
        engine::Node& other = scene.world.ActiveScene().CreateRoot("other");
        Callbacks callbacks;
        Tweens::Scale(scene.node, 2.0f, 1.0f)->SetEase(Ease::Linear);
        callbacks.Attach(Tweens::Rotate(scene.node, Vector3{0, 0, 90}, 1.0f)->SetDelay(5));
        auto untouched = Tweens::Scale(other, 3.0f, 1.0f);
        scene.world.StepSeconds(0.5);

        EXPECT_TRUE(Tweens::IsTweening(scene.node));
        EXPECT_EQ(Tweens::Kill(scene.node, complete), 2);
        EXPECT_FALSE(Tweens::IsTweening(scene.node));
        const auto& transform = scene.node.Transform();
        if (complete) {
            EXPECT_EQ(transform.localScale, (Vector3{2, 2, 2}));
            EXPECT_EQ(transform.localEulerAngles, (Vector3{0, 0, 90}));  // even one still in its delay
            EXPECT_EQ(callbacks.completed.calls, 1);
        } else {
            EXPECT_NEAR(transform.localScale.x, 1.5f, 1e-3f);
            EXPECT_EQ(transform.localEulerAngles, (Vector3{0, 0, 0}));
            EXPECT_EQ(callbacks.completed.calls, 0);
        }
        // Runs once in both cases: a kill with completion reports the completion and the kill.
        EXPECT_EQ(callbacks.killed.calls, 1);
        // A copy, because transform is a reference and would show any later movement on both sides
        // of the comparison.
        const Vector3 afterKill = transform.localScale;
        scene.world.StepSeconds(1.0);
        EXPECT_EQ(transform.localScale, afterKill) << "a killed tween no longer moves";
        EXPECT_TRUE(untouched->IsComplete());
    }
}

// After 2.5 s two loops are done and the third is half played. Completing ends that third loop at
// its end value, so the count becomes 3 although the tween has no last loop of its own.
TEST(TweenKillTest, CompletingAnEndlessTweenEndsItsRunningLoop) {
    test::TweenWorld scene;
    Callbacks callbacks;
    auto tween = Tweens::MoveAnchored(scene.node, engine::Vector2{100, 0}, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(-1);
    callbacks.Attach(*tween);
    scene.world.StepSeconds(2.5);
    tween->Kill(true);
    EXPECT_EQ(scene.node.Transform().anchoredPosition, (engine::Vector2{100, 0}));
    EXPECT_EQ(callbacks.completed.calls, 1);
    EXPECT_EQ(tween->CompletedLoops(), 3);
}

TEST(TweenKillTest, KillAllStopsEveryTweenAndKillingTwiceIsHarmless) {
    test::TweenWorld scene;
    Callbacks callbacks;
    auto first = Tweens::Scale(scene.node, 2.0f, 1.0f);
    callbacks.Attach(*first);
    float value = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    scene.world.StepFrames(3);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(scene.Manager().ActiveCount(), 0u);
    // The test still holds the tween, but it is already dead: neither call may complete it or
    // report a second kill.
    first->Kill(true);
    first->Complete();
    EXPECT_EQ(callbacks.completed.calls, 0);
    EXPECT_EQ(callbacks.killed.calls, 1);
    EXPECT_EQ(Tweens::KillAll(), 0);
}

TEST(TweenKillTest, ACallbackMayKillItsOwnTweenOrStartANewOneOnTheSameTarget) {
    test::TweenWorld scene;
    std::shared_ptr<engine::Tweener<Vector3>> first;
    first = Tweens::Scale(scene.node, 2.0f, 1.0f);
    first->OnUpdate([&] {
        // With the default out-quad ease the scale is 1.19 after 6 frames and about 1.22 after 7,
        // so the tween stops itself there, well below 1.5.
        if (scene.node.Transform().localScale.x > 1.2f) first->Kill();
    });
    scene.world.StepSeconds(1.0);
    EXPECT_FALSE(first->IsActive());
    EXPECT_LT(scene.node.Transform().localScale.x, 1.5f);

    int chained = 0;
    Tweens::Scale(scene.node, 3.0f, 0.1f)->OnComplete([&] {
        // Made while the node's tweens are being killed with completion: it is new and stays.
        Tweens::Scale(scene.node, 1.0f, 0.1f)->OnComplete([&] { ++chained; });
    });
    // Counts only the tween that was there when the call began. The one its completion callback
    // starts must not be swept up in the same kill, or chained would stay 0.
    EXPECT_EQ(Tweens::Kill(scene.node, true), 1);
    EXPECT_TRUE(Tweens::IsTweening(scene.node));
    scene.world.StepSeconds(0.2);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(scene.node.Transform().localScale, (Vector3{1, 1, 1}));
}

// The tweens sit on a child of the destroyed node, so they must notice that their target went with
// its parent. The punch loops without end and can only stop that way.
TEST(TweenKillTest, ATweenOnADestroyedNodeStopsSilently) {
    test::TweenWorld scene;
    engine::Node& child = scene.node.CreateChild("child");
    Callbacks scale, punch;
    scale.Attach(*Tweens::Scale(child, 2.0f, 1.0f));
    auto punchTween = Tweens::PunchScale(child, Vector3{0.2f, 0.2f, 0.2f}, 0.5f);
    punchTween->SetLoops(-1);
    punch.Attach(*punchTween);
    float other = 0;
    auto survivor = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);

    scene.world.StepFrames(5);
    const int updatesBefore = scale.updated.calls;
    engine::Destroy(&scene.node);
    scene.world.StepFrames(1);  // destruction takes effect at the end of this frame
    // In all 66 frames pass, more than the 60 the scale tween needs. Had it not been stopped, it
    // would have completed and been counted.
    scene.world.StepFrames(60);

    // The one extra update comes from the frame in which the node was destroyed but still there.
    EXPECT_EQ(scale.updated.calls, updatesBefore + 1);
    for (const Callbacks* callbacks : {&scale, &punch}) {
        EXPECT_EQ(callbacks->completed.calls, 0);
        EXPECT_EQ(callbacks->killed.calls, 0);
    }
    EXPECT_FALSE(punchTween->IsActive());
    EXPECT_EQ(punchTween->Target(), nullptr);
    EXPECT_TRUE(survivor->IsComplete());
    EXPECT_EQ(scene.Manager().ActiveCount(), 0u);
    punchTween->Kill(true);  // harmless on a stopped tween
}

}  // namespace

namespace {

// The step callback holds a shared pointer to its own tween, a cycle that reference counting alone
// cannot free. The weak pointer shows that the end of the world breaks it.
TEST(TweenKillTest, TweensHeldByTheirOwnCallbacksDieWithTheirWorld) {
    std::weak_ptr<engine::Tween> watched;
    {
        // The inner block ends the world and the local pointer before the check. The 1.5 s include
        // the end of one loop, so the callback has run by then.
        test::TweenWorld scene;
        auto endless = Tweens::Scale(scene.node, 2.0f, 1.0f);
        endless->SetLoops(-1).OnStepComplete([endless] { endless->SetEase(Ease::Linear); });
        watched = endless;
        scene.world.StepSeconds(1.5);
    }
    EXPECT_TRUE(watched.expired());
}

}  // namespace
