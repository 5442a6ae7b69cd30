#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "engine/RunClock.h"

namespace platform {

// The simulated ad network's own threads: tasks posted with a delay run on whichever of the
// threads is free once their time has come, so events of one ad can arrive on different
// threads, as they do from a real SDK. Time is the run's clock: in a simulated run a task
// falls due as the game clock reaches its time, and the advance waits until it has run.
class AdNetworkThreads {
public:

    AdNetworkThreads(std::size_t threadCount);
    ~AdNetworkThreads();
    AdNetworkThreads(const AdNetworkThreads&) = delete;
    AdNetworkThreads& operator=(const AdNetworkThreads&) = delete;

    // Queues `task` to run `delay` from now; false (dropped) once stopping.
    bool PostAfter(std::chrono::microseconds delay, std::function<void()> task);
    // Drops the tasks not started yet, waits for the running ones and joins the threads.
    void Stop();

private:
    struct Timed {
        engine::RunClock::TimePoint due;
        std::uint64_t order;
        std::function<void()> task;
        bool operator>(const Timed& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };
    void Run();
    // After an advance of a simulated clock: wakes the threads and waits until the tasks that fell
    // due have run (bounded, so that a task that never ends cannot stop the game).
    void SettleAfterAdvance();
    bool SettledLocked() const;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _settled;
    int _running = 0;
    std::priority_queue<Timed, std::vector<Timed>, std::greater<>> _tasks;
    std::uint64_t _nextOrder = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
    int _clockListener = 0;
};

}  // namespace platform
