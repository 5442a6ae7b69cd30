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

namespace platform {

// The simulated ad network's own threads: tasks posted with a delay run on whichever of the
// threads is free once their time has come, so events of one ad can arrive on different
// threads, as they do from a real SDK.
class AdNetworkThreads {
public:
    using Clock = std::chrono::steady_clock;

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
        Clock::time_point due;
        std::uint64_t order;
        std::function<void()> task;
        bool operator>(const Timed& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::priority_queue<Timed, std::vector<Timed>, std::greater<>> _tasks;
    std::uint64_t _nextOrder = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace platform
