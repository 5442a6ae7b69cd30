// The run's clock: real time by default; in a simulated run it moves with the game clock, the
// wall clock the game reads follows it, and the ad network's threads raise what falls due on it
// before the advance that reached it returns.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "engine/RunClock.h"
#include "engine/WallClock.h"
#include "platform/AdNetworkThreads.h"

namespace {

using namespace std::chrono;
using engine::RunClock;

class RunClockTest : public ::testing::Test {
protected:
    void SetUp() override { RunClock::Simulate(); }
    void TearDown() override {
        engine::WallClock::SetSource({});
        RunClock::UseRealTime();
    }
};

TEST_F(RunClockTest, ASimulatedClockMovesOnlyWhenAdvancedAndTheWallClockFollowsIt) {
    const auto start = *engine::WallClock::ParseIso("2026-12-24T09:00:00+01:00");
    engine::WallClock::StartAt(start);
    const RunClock::TimePoint origin = RunClock::Now();
    std::this_thread::sleep_for(milliseconds(5));  // real time passing moves nothing
    EXPECT_EQ(RunClock::Now(), origin);
    EXPECT_EQ(engine::WallClock::Now().instant, start.instant);
    for (int frame = 0; frame < 3600; ++frame) RunClock::Advance(duration_cast<steady_clock::duration>(duration<double>(1.0 / 60)));
    EXPECT_NEAR(duration<double>(RunClock::Now() - origin).count(), 60.0, 1e-4);  // whole nanoseconds per frame
    EXPECT_NEAR(duration<double>(engine::WallClock::Now().instant - start.instant).count(), 60.0, 1e-4);  // whole nanoseconds per frame
    EXPECT_EQ(engine::WallClock::Now().utcOffset, minutes(60));
}

// Tasks fall due on the simulated clock, whatever real time passes, and run on the network's own
// threads before the advance that made them due returns: nothing needs waiting for.
TEST_F(RunClockTest, TheAdNetworksThreadsRunWhatFallsDueBeforeTheAdvanceReturns) {
    platform::AdNetworkThreads threads(3);
    std::atomic<int> ran{0};
    std::atomic<bool> onAnotherThread{true};
    const auto caller = std::this_thread::get_id();
    struct Case {
        milliseconds delay;
    };
    for (Case c : {Case{milliseconds(1200)}, Case{milliseconds(0)}, Case{milliseconds(1800)}}) {
        threads.PostAfter(c.delay, [&, caller] {
            if (std::this_thread::get_id() == caller) onAnotherThread = false;
            ++ran;
        });
    }
    struct Step {
        milliseconds by;
        int ranAfter;
    };
    // The task due at once may run before any advance; the first advance has it run for sure.
    for (Step step : {Step{milliseconds(1), 1}, Step{milliseconds(1100), 1},
                      Step{milliseconds(150), 2}, Step{milliseconds(600), 3}}) {
        RunClock::Advance(step.by);
        EXPECT_EQ(ran.load(), step.ranAfter) << "after " << step.by.count() << " ms more";
    }
    EXPECT_TRUE(onAnotherThread);

    // A task that posts its follower at once: the same advance runs both.
    threads.PostAfter(milliseconds(100), [&] { threads.PostAfter(milliseconds(0), [&] { ++ran; }); });
    RunClock::Advance(milliseconds(100));
    EXPECT_EQ(ran.load(), 4);
}

TEST(RunClockRealTimeTest, ARealTimeRunKeepsTheSteadyClockAndTimedWaits) {
    ASSERT_FALSE(RunClock::IsSimulated());
    const auto before = steady_clock::now();
    EXPECT_GE(RunClock::Now(), before);
    platform::AdNetworkThreads threads(1);
    std::promise<void> done;
    threads.PostAfter(milliseconds(1), [&] { done.set_value(); });
    // Advancing a real-time clock does nothing; the task comes on real time alone.
    RunClock::Advance(hours(1));
    done.get_future().wait();
    EXPECT_GE(RunClock::Now(), before);
}

}  // namespace
