#include "engine/MainThreadDispatcher.h"

#include "engine/CallbackGuard.h"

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
    for (auto& action : batch) CallbackGuard::Run("Main-thread action", "dispatcher", action);
}

void MainThreadDispatcher::Clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_queue);
    }
}

}  // namespace engine
