/*
 * Passes actions from any thread to the one that calls Drain. Two separate locks are used: one
 * guards the published current dispatcher, the other guards each dispatcher's queue. Neither is
 * held while an action runs or is destroyed by Drain or Clear.
 */
#include "engine/MainThreadDispatcher.h"

#include "engine/CallbackGuard.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct CurrentDispatcher {
    std::mutex mutex;
    std::shared_ptr<MainThreadDispatcher> dispatcher;
};

// Built on first use, so it works even when called during static initialisation.
CurrentDispatcher& Published() {
    static CurrentDispatcher current;
    return current;
}

}  // namespace

std::shared_ptr<MainThreadDispatcher> MainThreadDispatcher::Current() {
    {
        std::lock_guard lock(Published().mutex);
        if (Published().dispatcher) return Published().dispatcher;
    }
    Log::Error("Work for the frame thread was handed over with no engine world running; it will not run");
    return std::make_shared<MainThreadDispatcher>();
}

void MainThreadDispatcher::SetCurrent(std::shared_ptr<MainThreadDispatcher> dispatcher) {
    std::lock_guard lock(Published().mutex);
    Published().dispatcher = std::move(dispatcher);
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Running the batch after the lock is released lets an action call Enqueue without
        // deadlocking on the non-recursive mutex.
        batch.swap(_queue);
    }
    for (auto& action : batch) CallbackGuard::Run("Main-thread action", "dispatcher", action);
}

void MainThreadDispatcher::Clear() {
    // Declared outside the locked block, so the actions' captures are destroyed after unlocking
    // and their destructors may enqueue.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_queue);
    }
}

}  // namespace engine
