/*
 * Supplies the time for delays, either from the steady clock or from a tick count that moves only
 * in Advance. The state is one process-wide object: the mode and ticks are atomics, while the
 * listeners sit behind a mutex. Advance moves the time first and then calls the listeners, so the
 * threads they wake already read the new time.
 */
#include "engine/RunClock.h"

#include <atomic>
#include <map>

namespace engine {
namespace {

struct ClockState {
    // Ticks of the steady clock; read without a lock by service threads.
    std::atomic<bool> simulated{false};
    std::atomic<std::chrono::steady_clock::rep> simulatedTicks{0};
    std::mutex listenersMutex;
    std::map<int, std::function<void()>> listeners;
    int nextListener = 1;
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

RunClock::TimePoint RunClock::Now() {
    auto& state = State();
    if (!state.simulated.load()) return std::chrono::steady_clock::now();
    return TimePoint(std::chrono::steady_clock::duration(state.simulatedTicks.load()));
}

bool RunClock::IsSimulated() { return State().simulated.load(); }

void RunClock::Simulate() {
    auto& state = State();
    if (state.simulated.load()) return;
    // Stored before the flag, so a thread that sees the simulated mode also finds a valid starting
    // time.
    state.simulatedTicks.store(std::chrono::steady_clock::now().time_since_epoch().count());
    state.simulated.store(true);
}

void RunClock::UseRealTime() {
    auto& state = State();
    // Cleared before the listeners run, so a woken thread that waits again picks the timed wait.
    state.simulated.store(false);
    // Waiters that sleep until woken go back to timed waits.
    std::lock_guard lock(state.listenersMutex);
    for (auto& [id, listener] : state.listeners) listener();
}

void RunClock::Advance(std::chrono::steady_clock::duration by) {
    auto& state = State();
    if (!state.simulated.load() || by.count() <= 0) return;
    state.simulatedTicks.fetch_add(by.count());
    // Held while the listeners run, so one cannot be removed (and destroyed) in the middle.
    std::lock_guard lock(state.listenersMutex);
    for (auto& [id, listener] : state.listeners) listener();
}

int RunClock::AddAdvanceListener(std::function<void()> onAdvance) {
    auto& state = State();
    std::lock_guard lock(state.listenersMutex);
    int id = state.nextListener++;
    // The map is ordered by id, so listeners run in the order they were added.
    state.listeners.emplace(id, std::move(onAdvance));
    return id;
}

void RunClock::RemoveAdvanceListener(int id) {
    auto& state = State();
    // Waits for an Advance in progress to release the mutex.
    std::lock_guard lock(state.listenersMutex);
    state.listeners.erase(id);
}

void RunClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, TimePoint due) {
    if (IsSimulated()) {
        // The due time plays no part here and a wake-up may come early, so callers must compare
        // Now() with it again.
        wake.wait(lock);
    } else {
        wake.wait_until(lock, due);
    }
}

}  // namespace engine
