/*
 * Plays sequences of tweens in a simulated world and checks when each tween runs on the shared
 * timeline. A test builds tweens, places them in a sequence, sets loops or callbacks, then steps
 * virtual time and compares the driven values and call counts with results worked out by hand.
 * Tweens have to be placed before they play on their own and before the sequence has finished, or
 * the sequence refuses them. Many setters and callbacks refer to locals of the test, so those
 * locals must outlive the stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::Tweens;
using test::Counter;

// Named floats that linear 0 → 1 tweens drive.
struct Values {
    float a = 0, b = 0, c = 0, d = 0;
    // Builds the tween directly and not through Tweens::To, so it is not handed to a world's
    // manager here. The lambdas keep a reference to the float, so the Values object must stay in
    // place while the tween runs.
    static std::shared_ptr<engine::Tweener<float>> Linear(float& value, float duration) {
        auto tween = std::make_shared<engine::Tweener<float>>([&value] { return value; },
                                                              [&value](float v) { value = v; }, 1.0f, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
};

// The timeline in seconds: a runs 0 to 0.5, b 0.5 to 1.0, c starts with b and ends at 0.75, d runs
// 0.1 to 0.3, and the interval reaches from 1.0 to 1.2. Join and Insert do not move the end here,
// because c and d finish before b does.
TEST(SequenceTest, AppendJoinInsertIntervalsAndCallbacksPlaceTweensOnOneTimeline) {
    test::TweenWorld scene;
    Values v;
    std::vector<double> calledAt;
    auto sequence = Tweens::CreateSequence();
    sequence->Append(Values::Linear(v.a, 0.5f))
        .Append(Values::Linear(v.b, 0.5f))
        .Join(Values::Linear(v.c, 0.25f))
        .Insert(0.1f, Values::Linear(v.d, 0.2f))
        .AppendInterval(0.2f)
        .AppendCallback([&] { calledAt.push_back(scene.world.Now()); })
        .InsertCallback(0.3f, [&] { calledAt.push_back(scene.world.Now()); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.2f);
    EXPECT_EQ(scene.Manager().ActiveCount(), 1u) << "the sequence plays its tweens";

    scene.world.StepSeconds(0.25);
    EXPECT_NEAR(v.a, 0.5f, 1e-3f);
    EXPECT_EQ(v.b, 0.0f);
    EXPECT_EQ(v.c, 0.0f);
    // d has played 0.15 of its 0.2 seconds, which is 0.75.
    EXPECT_NEAR(v.d, 0.75f, 1e-3f);
    scene.world.StepSeconds(0.5);
    EXPECT_EQ(v.a, 1.0f);
    EXPECT_NEAR(v.b, 0.5f, 1e-3f);
    EXPECT_EQ(v.c, 1.0f);
    EXPECT_EQ(v.d, 1.0f);
    scene.world.StepSeconds(0.25);
    EXPECT_EQ(v.b, 1.0f);
    // At 1.0 s only the callback inserted at 0.3 has run; the appended one waits behind the
    // interval until 1.2.
    ASSERT_EQ(calledAt.size(), 1u);
    EXPECT_NEAR(calledAt[0], 0.3, 1e-6);
    scene.world.StepSeconds(0.2);
    ASSERT_EQ(calledAt.size(), 2u);
    EXPECT_NEAR(calledAt[1], 1.2, 1e-6);
    EXPECT_TRUE(sequence->IsComplete());
}

// One loop lasts 1.0 s. At 1.25 s the second loop is 0.25 s old, so a is halfway again and b is
// back at 0. The inner tween and the callback count once per loop, the sequence's own OnComplete
// once after all three.
TEST(SequenceTest, ALoopingSequenceReplaysItsTweensFromTheirStartValues) {
    test::TweenWorld scene;
    Values v;
    Counter inner, outer, ticks;
    auto first = Values::Linear(v.a, 0.5f);
    first->OnComplete(inner.Callback());
    auto sequence = Tweens::CreateSequence();
    sequence->Append(first).Append(Values::Linear(v.b, 0.5f)).AppendCallback(ticks.Callback());
    sequence->SetLoops(3).OnComplete(outer.Callback());

    scene.world.StepSeconds(1.25);
    EXPECT_NEAR(v.a, 0.5f, 1e-3f);
    EXPECT_EQ(v.b, 0.0f) << "rewound for the second loop";
    EXPECT_EQ(inner.calls, 1);
    EXPECT_EQ(ticks.calls, 1);
    scene.world.StepSeconds(1.75);
    EXPECT_EQ(v.a, 1.0f);
    EXPECT_EQ(v.b, 1.0f);
    EXPECT_EQ(inner.calls, 3);
    EXPECT_EQ(ticks.calls, 3);
    EXPECT_EQ(outer.calls, 1);
}

// The delay is part of the slot: 1 s of waiting plus 1 s of counting gives a duration of 2.
// Halfway through, the value is still the 10 it started with.
TEST(SequenceTest, ANestedTweensStartDelayCountsInsideItsSlot) {
    test::TweenWorld scene;
    int running = 10;
    auto count = Tweens::To([&] { return running; }, [&](int value) { running = value; }, 20, 1.0f);
    count->SetDelay(1.0f);
    auto sequence = Tweens::CreateSequence();
    sequence->Append(count);
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
    scene.world.StepSeconds(1.0);
    EXPECT_EQ(running, 10);
    scene.world.StepSeconds(1.0);
    EXPECT_EQ(running, 20);
}

// A counter that counts up to a new balance after a delay, as the game's gem display does: a new
// count kills the old one where it stands, and the label keeps the interrupted value until the
// new count begins.
TEST(SequenceTest, ACountKilledMidwayKeepsItsValueAndTheNextCountStartsFromTheStoredBalance) {
    test::TweenWorld scene;
    std::string label = "100";
    int shownFrom = 100;
    std::shared_ptr<engine::Sequence> count;
    auto countTo = [&](int from, int to, float delay) {
        if (count) count->Kill();
        count = Tweens::CreateSequence();
        // The getter, the setter and OnUpdate share this integer and keep it alive after countTo
        // returns. Each count gets its own, so a new count starts at its from value whatever the
        // killed one had reached.
        auto running = std::make_shared<int>(from);
        auto tween = Tweens::To([running] { return *running; }, [running](int v) { *running = v; }, to, 1.0f);
        tween->SetDelay(delay + 1.0f).OnUpdate([&label, running] { label = std::to_string(*running); });
        tween->OnComplete([&label, to] { label = std::to_string(to); });
        count->Append(tween);
    };
    countTo(shownFrom, 110, 1.0f);
    // The first count waits 1 + 1 s and then runs for 1 s, so 2.5 s stops it halfway, with a label
    // between the two balances.
    scene.world.StepSeconds(2.5);
    const std::string interrupted = label;
    EXPECT_NE(interrupted, "100");
    EXPECT_NE(interrupted, "110");
    // Starts from 110, not from the interrupted label. With no extra delay it still waits 1 s, so
    // 0.5 s later the label is unchanged, and after 1.1 s the count has begun.
    countTo(110, 130, 0.0f);
    scene.world.StepSeconds(0.5);
    EXPECT_EQ(label, interrupted);
    scene.world.StepSeconds(0.6);
    EXPECT_GE(std::stoi(label), 110);
    scene.world.StepSeconds(1.0);
    EXPECT_EQ(label, "130");
}

TEST(SequenceTest, RefusesTweensThatAlreadyPlayAndPlaysEndlessOnesOnce) {
    test::TweenWorld scene;
    // The echo setting is static and outlasts this test, so the last line turns it back on. The
    // checks between are EXPECTs, which do not return early and so cannot skip that line.
    engine::Log::SetEchoToStderr(false);
    Values v;
    auto started = Tweens::Scale(scene.node, 2.0f, 1.0f);
    scene.world.StepFrames(1);
    auto endless = Values::Linear(v.a, 0.5f);
    endless->SetLoops(-1);
    auto sequence = Tweens::CreateSequence();
    // Only one of the three is taken: started has already played a frame, and the second endless
    // is already nested. The endless tween gets a slot of one loop, 0.5 s, since an infinite one
    // would leave the sequence without an end.
    sequence->Append(started).Append(endless).Append(endless);
    EXPECT_EQ(sequence->Size(), 1u);
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.5f);
    EXPECT_FALSE(started->IsNested());
    scene.world.StepSeconds(0.5);
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(v.a, 1.0f);
    auto late = Values::Linear(v.b, 0.5f);
    // The sequence is complete by now, so it refuses even a tween that has never played.
    sequence->Append(late);
    EXPECT_FALSE(late->IsNested());
    engine::Log::SetEchoToStderr(true);
}

TEST(SequenceTest, GoesOnWhenATweenInsideLosesItsNodeOrACallbackKillsTheSequence) {
    test::TweenWorld scene;
    Values v;
    Counter done;
    engine::Node& doomed = scene.node.CreateChild("doomed");
    auto sequence = Tweens::CreateSequence();
    sequence->Append(Tweens::Scale(doomed, 2.0f, 0.5f)).Join(Values::Linear(v.a, 1.0f));
    sequence->OnComplete(done.Callback());
    scene.world.StepFrames(2);
    // The scale tween loses its node after two frames. The sequence still has to run to 1.0 s,
    // finish a and report completion once.
    engine::Destroy(&doomed);
    scene.world.StepSeconds(1.0);
    EXPECT_EQ(v.a, 1.0f);
    EXPECT_EQ(done.calls, 1);

    std::shared_ptr<engine::Sequence> killed = Tweens::CreateSequence();
    // The callback and the tween share the start time 0.5. The callback kills the sequence first,
    // so b never gets a value. It captures the pointer by reference, so the sequence does not own
    // itself.
    killed->InsertCallback(0.5f, [&] { killed->Kill(); }).Insert(0.5f, Values::Linear(v.b, 0.5f));
    scene.world.StepSeconds(1.0);
    EXPECT_FALSE(killed->IsActive());
    EXPECT_EQ(v.b, 0.0f);
}

}  // namespace

namespace {

// The outer loop lasts 1.5 s: a wait of 0.5, then the inner sequence and c side by side for 1.0.
// At 1.25 s the inner one is at 0.75, so a is done, b is at 0.5 and c at 0.75.
TEST(SequenceTest, SequencesNestAndReplayTogether) {
    test::TweenWorld scene;
    Values v;
    Counter innerDone;
    auto inner = std::make_shared<engine::Sequence>();
    inner->Append(Values::Linear(v.a, 0.5f)).Append(Values::Linear(v.b, 0.5f)).OnComplete(innerDone.Callback());
    auto outer = Tweens::CreateSequence();
    outer->AppendInterval(0.5f).Append(inner).Join(Values::Linear(v.c, 1.0f));
    outer->SetLoops(2);
    EXPECT_FLOAT_EQ(outer->Duration(), 1.5f);

    scene.world.StepSeconds(1.25);
    EXPECT_EQ(v.a, 1.0f);
    EXPECT_NEAR(v.b, 0.5f, 1e-3f);
    EXPECT_NEAR(v.c, 0.75f, 1e-3f);
    scene.world.StepSeconds(0.5);  // 0.25 s into the second loop: everything rewound, waiting
    EXPECT_EQ(v.a, 0.0f);
    EXPECT_EQ(v.b, 0.0f);
    EXPECT_EQ(v.c, 0.0f);
    EXPECT_EQ(innerDone.calls, 1);
    scene.world.StepSeconds(1.25);
    EXPECT_EQ(v.b, 1.0f);
    EXPECT_EQ(innerDone.calls, 2);
    EXPECT_TRUE(outer->IsComplete());
}

}  // namespace
