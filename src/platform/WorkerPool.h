#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A fixed set of threads that run posted tasks in order of posting. A service owns one so that
// its blocking work (network, disk, decoding) never runs on the frame thread.
class WorkerPool {
public:
    WorkerPool(std::size_t threadCount, const char* name);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues `task`; returns false (dropping it) once Stop has been called.
    bool Post(std::function<void()> task);
    // Drops the tasks that have not started, waits for the running ones and joins the threads.
    void Stop();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    bool _stopping = false;
    std::vector<std::thread> _threads;
    const char* _name;
};

}  // namespace platform
