#include "platform/WorkerPool.h"

#include <SDL_thread.h>

#include <exception>
#include <string>

#include "engine/Log.h"

namespace platform {

WorkerPool::WorkerPool(std::size_t threadCount, const char* name) : _name(name) {
    _threads.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) _threads.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() { Stop(); }

bool WorkerPool::Post(std::function<void()> task) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return false;
        _tasks.push_back(std::move(task));
    }
    _wake.notify_one();
    return true;
}

void WorkerPool::Stop() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_tasks);
    }
    _wake.notify_all();
    for (auto& thread : _threads) {
        if (thread.joinable()) thread.join();
    }
    // Destroying the dropped tasks outside the lock: their captures may be arbitrary.
    dropped.clear();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
            if (_stopping) break;
            task = std::move(_tasks.front());
            _tasks.pop_front();
        }
        // A failing task must not take the whole service (and the process) down with it.
        try {
            task();
        } catch (const std::exception& error) {
            engine::Log::Error(std::string(_name) + " task failed: " + error.what());
        } catch (...) {
            engine::Log::Error(std::string(_name) + " task failed");
        }
    }
    // SDL keeps per-thread data (its error text) that it frees only for threads it started itself.
    SDL_TLSCleanup();
}

}  // namespace platform
