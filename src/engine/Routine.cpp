#include "engine/Routine.h"

#include "engine/RoutineState.h"
#include "engine/World.h"

namespace engine {

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    _handle.promise().state = parent.promise().state;
    _handle.promise().continuation = parent;
    if (_handle.promise().state != nullptr) _handle.promise().state->leaf = _handle;
    return _handle;
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->finished && !state->stopped;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    World::Current().SuspendRoutine(handle, RoutineWait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle handle) const noexcept {
    World::Current().SuspendRoutine(handle, RoutineWait::EndOfFrame);
}

void Seconds::await_suspend(Routine::Handle handle) const noexcept {
    World::Current().SuspendRoutine(handle, RoutineWait::Seconds, seconds);
}

void Until::await_suspend(Routine::Handle handle) const noexcept {
    World::Current().SuspendRoutine(handle, RoutineWait::Until, 0, condition);
}

}  // namespace engine
