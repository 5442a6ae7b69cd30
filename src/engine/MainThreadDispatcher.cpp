#include "engine/MainThreadDispatcher.h"

namespace engine {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    static MainThreadDispatcher dispatcher;
    return dispatcher;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    for (auto& action : batch) action();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(_mutex);
    _queue.clear();
}

}  // namespace engine
