#include "platform/AdNetworkThreads.h"

namespace platform {

namespace {

// Only a guard against a task that never ends: settled tasks take microseconds.
constexpr auto SETTLE_LIMIT = std::chrono::seconds(5);

}  // namespace

AdNetworkThreads::AdNetworkThreads(std::size_t threadCount) {
    for (std::size_t i = 0; i < threadCount; ++i) _threads.emplace_back([this] { Run(); });
    _clockListener = engine::RunClock::AddAdvanceListener([this] { SettleAfterAdvance(); });
}

AdNetworkThreads::~AdNetworkThreads() {
    engine::RunClock::RemoveAdvanceListener(_clockListener);
    Stop();
}

void AdNetworkThreads::SettleAfterAdvance() {
    std::unique_lock lock(_mutex);
    if (!engine::RunClock::IsSimulated()) {
        // Back on real time: the waiters go over to timed waits.
        _wake.notify_all();
        return;
    }
    // Most frames nothing falls due, and no thread needs waking.
    if (SettledLocked()) return;
    _wake.notify_all();
    _settled.wait_for(lock, SETTLE_LIMIT, [this] { return SettledLocked(); });
}

bool AdNetworkThreads::SettledLocked() const {
    if (_stopping) return true;
    return _running == 0 && (_tasks.empty() || _tasks.top().due > engine::RunClock::Now());
}

bool AdNetworkThreads::PostAfter(std::chrono::microseconds delay, std::function<void()> task) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return false;
        _tasks.push(Timed{engine::RunClock::Now() + delay, _nextOrder++, std::move(task)});
    }
    _wake.notify_one();
    return true;
}

void AdNetworkThreads::Stop() {
    std::priority_queue<Timed, std::vector<Timed>, std::greater<>> dropped;
    {
        std::lock_guard lock(_mutex);
        if (_stopping && _threads.empty()) return;
        _stopping = true;
        dropped.swap(_tasks);
    }
    _wake.notify_all();
    _settled.notify_all();
    for (auto& thread : _threads) {
        if (thread.joinable()) thread.join();
    }
    _threads.clear();
    // The dropped tasks (and what they hold) go here, outside the lock.
}

void AdNetworkThreads::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        if (_stopping) return;
        if (_tasks.empty()) {
            _wake.wait(lock);
            continue;
        }
        auto due = _tasks.top().due;
        if (engine::RunClock::Now() < due) {
            engine::RunClock::WaitUntil(lock, _wake, due);
            continue;
        }
        // The queue's top is const; the task is moved out before the pop.
        std::function<void()> task = std::move(const_cast<Timed&>(_tasks.top()).task);
        _tasks.pop();
        // Another thread may take the next due task meanwhile.
        if (!_tasks.empty()) _wake.notify_one();
        ++_running;
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
        --_running;
        _settled.notify_all();
    }
}

}  // namespace platform
