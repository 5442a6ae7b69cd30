/*
 * Checks how single tweens turn elapsed time into values: easing, delays, loops, pauses, rounding
 * and the moment of completion. Most tests let a tween write a local value, step a world of 1/60 s
 * frames to a chosen time and compare with a result worked out by hand. One test feeds a manager
 * directly to get a single large step. The last part pins down the order within a frame:
 * components update first, then the tweens advance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::Tweens;
using test::Counter;

// A float that tweens read and write, standing in for any game value.
struct Value {
    float current = 0;
    // The lambdas capture this object, so it must not move or go away while the tween is stepped.
    std::shared_ptr<engine::Tweener<float>> To(float end, float duration) {
        return Tweens::To([this] { return current; }, [this](float v) { current = v; }, end, duration);
    }
};

// The expected numbers are the ease at that time multiplied by 10. Out-quad at 0.5 is 1 - 0.5 *
// 0.5 = 0.75, giving 7.5. In-back is below zero at half time, so the value must be free to leave
// the range from start to end.
TEST(TweenTimingTest, ValuesAtChosenTimesFollowTheEase) {
    struct Case {
        Ease ease;
        double at;
        float expected;
    };
    // 0 → 10 over 1 s.
    const Case cases[] = {
        {Ease::Linear, 0.25, 2.5f},   {Ease::Linear, 0.5, 5.0f},      {Ease::OutQuad, 0.5, 7.5f},
        {Ease::InBack, 0.5, -0.876975f}, {Ease::OutBounce, 0.5, 7.65625f}, {Ease::InFlash, 0.5, 2.5f},
        {Ease::InFlash, 0.75, 0.0f},  {Ease::OutBounce, 1.0, 10.0f},
    };
    // Each case gets a new world and value, so no tween or result carries over from the one
    // before.
    for (const Case& c : cases) {
        test::TweenWorld scene;
        Value value;
        value.To(10, 1.0f)->SetEase(c.ease);
        scene.world.StepSeconds(c.at);
        EXPECT_NEAR(value.current, c.expected, 1e-3f) << "ease " << static_cast<int>(c.ease) << " at " << c.at;
    }
}

// Half of the 0.3 s has passed: out-quad gives 0.75, where a linear tween would give 0.5.
TEST(TweenTimingTest, ATweenWithoutAnEaseUsesOutQuad) {
    test::TweenWorld scene;
    Value value;
    value.To(1, 0.3f);
    scene.world.StepSeconds(0.15);
    EXPECT_NEAR(value.current, 0.75f, 1e-4f);
}

// 17 frames are about 0.283 s, so the tween is still running; the 18th must finish it even if
// rounding leaves the summed frame times a hair off.
TEST(TweenTimingTest, CompletesOnTheFrameItsDurationEndsWithTheExactEndValue) {
    test::TweenWorld scene;
    Value value;
    Counter completed, updated;
    value.current = 0.1f;
    auto tween = value.To(0.3f, 0.3f);
    tween->OnComplete(completed.Callback()).OnUpdate(updated.Callback());
    scene.world.StepFrames(17);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_LT(value.current, 0.3f);
    scene.world.StepFrames(1);  // 18 frames of 1/60 s = 0.3 s
    // Compared exactly, since blending from 0.1 to 0.3 could miss the end value in the last bit.
    EXPECT_EQ(value.current, 0.3f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(completed.calls, 1);
    // The frame that completes the tween counts as an update too.
    EXPECT_EQ(updated.calls, 18);
    scene.world.StepFrames(5);
    EXPECT_EQ(completed.calls, 1);
    EXPECT_EQ(scene.Manager().ActiveCount(), 0u);
}

// The start value is 6, not the 0 present when the tween was made. Half a second after the delay
// it is therefore 6 + 4 / 2 = 8; a start value read too early would give 5.
TEST(TweenTimingTest, AStartDelayHoldsTheTweenAndItsStartValueIsReadWhenTheDelayEnds) {
    test::TweenWorld scene;
    Value value;
    Counter started;
    value.To(10, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f).OnStart(started.Callback());
    scene.world.StepSeconds(0.25);
    EXPECT_EQ(value.current, 0.0f);
    value.current = 6;  // changed while the tween waits: the tween starts from here
    scene.world.StepSeconds(0.25);
    EXPECT_EQ(started.calls, 1);
    EXPECT_NEAR(value.current, 6.0f, 1e-4f);
    scene.world.StepSeconds(0.5);
    EXPECT_NEAR(value.current, 8.0f, 1e-3f);
    scene.world.StepSeconds(0.5);
    EXPECT_EQ(value.current, 10.0f);
}

// Loops of 0.5 s: 0.75 s is halfway through the second and 1.25 s halfway through the third. The
// last loop also reports its step, and the value then stays at 1 and is not rewound.
TEST(TweenTimingTest, LoopsRestartFromTheStartValue) {
    test::TweenWorld scene;
    Value value;
    Counter steps, completed;
    auto tween = value.To(1, 0.5f);
    tween->SetEase(Ease::Linear).SetLoops(3).OnStepComplete(steps.Callback()).OnComplete(completed.Callback());
    scene.world.StepSeconds(0.75);
    EXPECT_NEAR(value.current, 0.5f, 1e-3f);
    EXPECT_EQ(steps.calls, 1);
    scene.world.StepSeconds(0.5);
    EXPECT_NEAR(value.current, 0.5f, 1e-3f);
    EXPECT_EQ(tween->CompletedLoops(), 2);
    scene.world.StepSeconds(0.25);
    EXPECT_EQ(value.current, 1.0f);
    EXPECT_EQ(steps.calls, 3);
    EXPECT_EQ(completed.calls, 1);
    EXPECT_FALSE(tween->IsActive());
}

// 60.25 s hold 120 loops of 0.5 s plus half a loop. The tolerance is wider than elsewhere because
// rounding adds up over more than 3600 frames.
TEST(TweenTimingTest, InfiniteLoopsNeverComplete) {
    test::TweenWorld scene;
    Value value;
    Counter steps, completed;
    auto tween = value.To(1, 0.5f);
    tween->SetEase(Ease::Linear).SetLoops(engine::Tween::INFINITE_LOOPS);
    tween->OnStepComplete(steps.Callback()).OnComplete(completed.Callback());
    scene.world.StepSeconds(60.25);
    EXPECT_NEAR(value.current, 0.5f, 1e-2f);
    EXPECT_EQ(steps.calls, 120);
    EXPECT_EQ(completed.calls, 0);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(std::isinf(tween->FullDuration()));
}

// No world is involved, so the step size is free. A single update of 3.25 s must report three
// finished loops and leave the fourth at a quarter.
TEST(TweenTimingTest, ABigFrameLandsInTheRightLoop) {
    engine::TweenManager manager;
    float current = 0;
    auto tween = std::make_shared<engine::Tweener<float>>([&] { return current; }, [&](float v) { current = v; }, 1.0f,
                                                          1.0f);
    Counter steps;
    tween->SetEase(Ease::Linear).SetLoops(-1).OnStepComplete(steps.Callback());
    manager.Add(tween);
    manager.Update(3.25f);
    EXPECT_NEAR(current, 0.25f, 1e-5f);
    EXPECT_EQ(steps.calls, 3);
}

TEST(TweenTimingTest, IntegerCountingGoesThroughWholeNumbersToTheEnd) {
    test::TweenWorld scene;
    int running = 0;
    std::vector<int> shown;
    Tweens::To([&] { return running; }, [&](int v) { running = v; }, 250, 1.0f)->OnUpdate([&] {
        shown.push_back(running);
    });
    scene.world.StepSeconds(0.5);
    EXPECT_EQ(running, 188);  // out-quad at half time: 187.5 rounds up
    scene.world.StepSeconds(0.5);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 250);
    // Equal neighbours are fine here: near the end the ease is so slow that frame 59 gives 249.93,
    // which already rounds to 250.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

// Each component moves at its own rate and direction: red falls from 1 to 0.5, green from 1 to
// 0.75, blue stays at 1 and alpha rises from 0 to 0.5.
TEST(TweenTimingTest, VectorAndColourValuesBlendPerComponent) {
    test::TweenWorld scene;
    engine::Color colour{1, 1, 1, 0};
    engine::Vector2 point{0, 0};
    Tweens::To([&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color{0, 0.5f, 1, 1}, 1.0f)
        ->SetEase(Ease::Linear);
    Tweens::To([&] { return point; }, [&](engine::Vector2 p) { point = p; }, engine::Vector2{10, -20}, 1.0f)
        ->SetEase(Ease::Linear);
    scene.world.StepSeconds(0.5);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.g, 0.75f, 1e-4f);
    EXPECT_NEAR(colour.b, 1.0f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(point.x, 5.0f, 1e-4f);
    EXPECT_NEAR(point.y, -10.0f, 1e-4f);
}

// With a duration of 0 there is no fraction of time to work out, so the first frame must go
// straight to the end value and complete.
TEST(TweenTimingTest, ZeroDurationJumpsToTheEndOnItsFirstFrame) {
    test::TweenWorld scene;
    Value value;
    Counter completed;
    value.To(4, 0)->OnComplete(completed.Callback());
    scene.world.StepFrames(1);
    EXPECT_EQ(value.current, 4.0f);
    EXPECT_EQ(completed.calls, 1);
}

// The paused second does not count as elapsed time: the tween goes on from 0.25 and reaches 0.5 a
// quarter of a second later.
TEST(TweenTimingTest, APausedTweenHoldsItsValueUntilPlayedAgain) {
    test::TweenWorld scene;
    Value value;
    auto tween = value.To(1, 1.0f);
    tween->SetEase(Ease::Linear);
    scene.world.StepSeconds(0.25);
    tween->Pause();
    scene.world.StepSeconds(1.0);
    EXPECT_NEAR(value.current, 0.25f, 1e-3f);
    tween->Play();
    scene.world.StepSeconds(0.25);
    EXPECT_NEAR(value.current, 0.5f, 1e-3f);
}

}  // namespace

namespace {

// Starts a tween from its Update on the first frame, as game code does.
class StartsATween : public engine::Component {
public:
    std::shared_ptr<engine::Tweener<float>> made;
    std::shared_ptr<engine::Tweener<float>> madeInCallback;
    float value = 0;
    float other = 0;

protected:
    void Update() override {
        // Update runs every frame; without this check each frame would replace the tween with a
        // new one.
        if (made) return;
        made = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
        made->SetEase(Ease::Linear).OnStart([this] {
            madeInCallback = Tweens::To([this] { return other; }, [this](float v) { other = v; }, 1.0f, 1.0f);
        });
    }
};

// The component updates before the tweens advance, so the first tween gets a full frame at once.
// The second is made while the tweens are advancing and has to wait, so its elapsed time is still
// 0 after that frame.
TEST(TweenTimingTest, ATweenMadeInUpdateMovesInThatFrameAndOneMadeInACallbackInTheNext) {
    test::TweenWorld scene;
    auto& starter = scene.node.AddComponent<StartsATween>();
    scene.world.StepFrames(1);
    ASSERT_TRUE(starter.made && starter.madeInCallback);
    EXPECT_NEAR(starter.made->Elapsed(), 1.0 / 60, 1e-6);
    EXPECT_EQ(starter.madeInCallback->Elapsed(), 0.0);
    scene.world.StepFrames(1);
    EXPECT_NEAR(starter.madeInCallback->Elapsed(), 1.0 / 60, 1e-6);
}

}  // namespace
