/*
 * Connects co_await to the scheduler. The waiting types hand their coroutine and kind of wait to
 * Wait, which reaches the scheduler through the state pointer in the promise. Awaiting a Routine
 * instead passes that pointer on to the child, so a wait at any depth suspends the one started
 * routine.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/RoutineState.h"

namespace engine {
namespace {

// A routine waits on the scheduler of the world that started it.
void Wait(Routine::Handle handle, RoutineWait wait, double seconds = 0, std::function<bool()> until = {}) {
    RoutineState* state = handle.promise().state;
    if (state == nullptr || state->scheduler == nullptr) {
        Log::Error("A routine waited without being started by a component; it will not resume");
        return;
    }
    state->scheduler->Suspend(handle, wait, seconds, std::move(until));
}

}  // namespace

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    _handle.promise().state = parent.promise().state;
    // FinalAwaiter resumes this parent when the child ends.
    _handle.promise().continuation = parent;
    // The scheduler resumes the leaf, so it must be the innermost coroutine, not the parent.
    if (_handle.promise().state != nullptr) _handle.promise().state->leaf = _handle;
    return _handle;
}

bool RoutineHandle::IsRunning() const {
    // The state is held weakly, so a handle kept after the scheduler dropped its routine reads as
    // not running.
    auto state = _state.lock();
    return state && !state->finished && !state->stopped;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept { Wait(handle, RoutineWait::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle handle) const noexcept { Wait(handle, RoutineWait::EndOfFrame); }

void Seconds::await_suspend(Routine::Handle handle) const noexcept { Wait(handle, RoutineWait::Seconds, seconds); }

void Until::await_suspend(Routine::Handle handle) const noexcept { Wait(handle, RoutineWait::Until, 0, condition); }

}  // namespace engine
