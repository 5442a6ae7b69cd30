#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace engine {

// The clock a run's services time their delays by, from any thread. In a real-time run it is the
// steady clock. In a simulated run (`--autoplay --fast`) it stands still except when the frame
// loop advances it with the game clock; threads that wait on it are woken on every advance, and
// the advance returns once each of them has run what became due, so what a service thread raises
// "after 1.2 s" is there for the frame at 1.2 s of game time, however fast the frames go.
class RunClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static TimePoint Now();
    static bool IsSimulated();

    // From now on the clock moves only through Advance, starting where the steady clock stands.
    static void Simulate();
    // Back to the steady clock (tests).
    static void UseRealTime();
    // Moves a simulated clock on by `by` and waits until every listener has settled.
    static void Advance(std::chrono::steady_clock::duration by);

    // `onAdvance` runs on the advancing thread after each advance; it wakes its waiters and may
    // wait until they have taken what became due. It must not add or remove listeners.
    static int AddAdvanceListener(std::function<void()> onAdvance);
    // Returns once the listener is not running and will not run again.
    static void RemoveAdvanceListener(int id);

    // Waits on `wake` (with `lock` held) until `due` on this clock or a notification, whichever
    // comes first. A simulated clock's waiters are woken by their advance listener.
    static void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, TimePoint due);
};

}  // namespace engine
