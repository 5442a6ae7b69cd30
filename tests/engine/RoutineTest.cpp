/*
 * Steps a World frame by frame and checks when coroutines started on a component resume and what
 * ends them. The Runner's routines append to marks, and each test compares that list after a known
 * number of steps. StartRoutine runs a routine at once up to its first co_await; the rest happens
 * inside later StepFrames calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

using engine::World;

class Runner : public engine::Component {
public:
    // Holds frame numbers where the moment of resuming matters, and fixed values such as 100 and
    // 200 where only the order does.
    std::vector<long long> marks;

    engine::Routine WaitFrames() {
        marks.push_back(engine::Time::FrameCount());
        co_await engine::NextFrame{};
        marks.push_back(engine::Time::FrameCount());
        co_await engine::NextFrame{};
        marks.push_back(engine::Time::FrameCount());
    }
    engine::Routine WaitSeconds(float seconds) {
        co_await engine::Seconds{seconds};
        marks.push_back(engine::Time::FrameCount());
    }
    // The coroutine keeps the reference, not a copy, so the caller can change the flag between
    // frames but must keep it alive while the routine waits.
    engine::Routine WaitUntil(const bool& flag) {
        co_await engine::Until{[&flag] { return flag; }};
        marks.push_back(engine::Time::FrameCount());
    }
    engine::Routine Child() {
        co_await engine::NextFrame{};
        marks.push_back(100);
    }
    engine::Routine Parent() {
        co_await Child();
        marks.push_back(200);
    }
    engine::Routine Forever() {
        for (;;) {
            marks.push_back(engine::Time::FrameCount());
            co_await engine::NextFrame{};
        }
    }
    engine::Routine StopsItself() {
        marks.push_back(1);
        // The stop comes from inside the running body, which still goes on to its co_await; the
        // mark after that is never made.
        StopAllRoutines();
        co_await engine::NextFrame{};
        marks.push_back(2);
    }
    engine::Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    World world;
    // Declared after world because its initialiser uses it. The scene tree owns the node, so this
    // reference ends with the node.
    Runner& runner = world.ActiveScene().CreateRoot("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, NextFrameResumesOnceAFrame) {
    world.StepFrames(1);
    runner.StartRoutine(runner.WaitFrames());
    world.StepFrames(3);
    // One step has passed, so the start marks 1. The first of the three steps is frame 1 itself
    // and resumes nothing; frames 2 and 3 add the other marks.
    EXPECT_EQ(runner.marks, (std::vector<long long>{1, 2, 3}));
}

TEST_F(RoutineTest, SecondsCountGameTimeExactly) {
    // 0.5 s at 60 frames a second is exactly 30 frames after the one that started the wait.
    runner.StartRoutine(runner.WaitSeconds(0.5f));
    world.StepFrames(29);
    EXPECT_TRUE(runner.marks.empty());
    world.StepFrames(1);
    // Frames count from 0, so the thirtieth step is frame 29.
    EXPECT_EQ(runner.marks, (std::vector<long long>{29}));
}

TEST_F(RoutineTest, UntilResumesOnTheFirstFrameTheConditionHolds) {
    bool flag = false;
    runner.StartRoutine(runner.WaitUntil(flag));
    world.StepFrames(5);
    flag = true;
    world.StepFrames(2);
    EXPECT_EQ(runner.marks, (std::vector<long long>{5}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndFirst) {
    runner.StartRoutine(runner.Parent());
    world.StepFrames(2);
    // Child waits from frame 0 to frame 1, the second step; Parent goes on in that same frame.
    EXPECT_EQ(runner.marks, (std::vector<long long>{100, 200}));
}

TEST_F(RoutineTest, RoutinesEndOnStopDeactivationAndDestruction) {
    auto handle = runner.StartRoutine(runner.Forever());
    world.StepFrames(2);
    runner.StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    world.StepFrames(2);
    EXPECT_EQ(runner.marks.size(), 2u) << "the start and one resumption";

    runner.marks.clear();
    runner.StartRoutine(runner.Forever());
    runner.GetNode().SetActive(false);
    runner.GetNode().SetActive(true);
    world.StepFrames(3);
    EXPECT_EQ(runner.marks.size(), 1u) << "deactivation ended it; reactivation does not revive it";

    runner.StartRoutine(runner.Forever());
    engine::Destroy(&runner.GetNode());
    world.StepFrames(3);  // must not resume into a destroyed component
}

TEST_F(RoutineTest, StartIsRefusedOnAnInactiveNode) {
    runner.GetNode().SetActive(false);
    // Calling Forever only creates the coroutine. Its first mark would come from StartRoutine,
    // which refuses before the body runs.
    auto handle = runner.StartRoutine(runner.Forever());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(runner.marks.empty());
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndAThrowIsContained) {
    runner.StartRoutine(runner.StopsItself());
    // The exception is raised in a later frame, so it would come out of StepFrames and fail the
    // test if the engine let it through.
    runner.StartRoutine(runner.Throws());
    world.StepFrames(3);
    EXPECT_EQ(runner.marks, (std::vector<long long>{1}));
}

}  // namespace
