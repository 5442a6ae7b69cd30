/*
 * Runs a world's routines by polling. Start takes over the coroutine and runs it at once up to its
 * first wait; Suspend records what it waits for, and RunDue later resumes those whose wait is
 * over. Every resumption goes through Resume, which also ends a routine that finished or was
 * stopped meanwhile. Kill destroys the coroutine, but never while it is running.
 */
#include "engine/RoutineScheduler.h"

#include <exception>
#include <utility>

#include "engine/CallbackGuard.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    // A state can outlive the list while a caller still holds it; the null pointer makes a later
    // wait log an error instead of reaching this scheduler.
    for (auto& state : _routines) state->scheduler = nullptr;
    _routines.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle top = routine.Release();
    if (!top) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = Ref<Component>(&owner);
    state->scheduler = this;
    state->top = top;
    state->leaf = top;
    // Must be set before Resume, since the first wait finds the scheduler through it.
    top.promise().state = state.get();
    _routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Suspend(Routine::Handle leaf, RoutineWait wait, double seconds, std::function<bool()> until) {
    RoutineState* state = leaf.promise().state;
    state->leaf = leaf;
    state->wait = wait;
    const long long frame = _world.FrameCount();
    // A wait begun in this frame's end-of-frame step counts from the next frame.
    state->waitFrame = _inEndOfFrame && wait == RoutineWait::EndOfFrame ? frame : frame - 1;
    // RunDue needs waitFrame < frame, so a wait begun in frame 10 stores 10 and is first looked at
    // in frame 11. An EndOfFrame wait begun earlier in frame 10 stores 9 and is due at the end of
    // that same frame.
    if (wait == RoutineWait::NextFrame || wait == RoutineWait::Until) state->waitFrame = frame;
    state->resumeAt = _world.Now() + seconds;
    state->until = std::move(until);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->running = true;
    state->wait = RoutineWait::None;
    state->leaf.resume();
    state->running = false;
    if (state->top.done()) {
        state->finished = true;
        // Only an exception that left the top routine arrives here; a child's is rethrown into its
        // parent by await_resume.
        if (auto error = state->top.promise().exception) {
            CallbackGuard::Run("Routine", state->owner.Get(), [&] { std::rethrow_exception(error); });
        }
    }
    // Carries out a stop requested while the routine was running, which Kill had put off.
    if (state->finished || state->stopped) Kill(*state);
}

void RoutineScheduler::Kill(RoutineState& state) {
    if (state.running) return;  // it is on the stack; it is torn down once it yields
    if (state.top) {
        // Cleared before destroy so that neither a nested Kill nor ~RoutineState destroys it
        // twice. Child coroutines go with the frames that own them.
        Routine::Handle top = std::exchange(state.top, {});
        top.destroy();
    }
    state.leaf = {};
    std::erase_if(_routines, [&](const auto& s) { return s.get() == &state; });
}

void RoutineScheduler::RunDue(bool endOfFrame) {
    _inEndOfFrame = endOfFrame;
    const long long frame = _world.FrameCount();
    const double now = _world.Now();
    // Resumed routines may start or stop others and so change _routines. New ones are first looked
    // at in the next call, and ended ones are skipped by the check below.
    std::vector<std::shared_ptr<RoutineState>> snapshot = _routines;
    for (auto& state : snapshot) {
        if (state->finished || state->stopped || !state->top) continue;
        if (!state->owner) {
            state->stopped = true;
            Kill(*state);
            continue;
        }
        bool ready = false;
        switch (state->wait) {
            case RoutineWait::NextFrame: ready = !endOfFrame && state->waitFrame < frame; break;
            // The small tolerance keeps rounding in the time sum from costing an extra frame.
            case RoutineWait::Seconds: ready = !endOfFrame && now + 1e-9 >= state->resumeAt; break;
            case RoutineWait::Until:
                if (endOfFrame || state->waitFrame >= frame) break;
                ready = true;
                if (state->until &&
                    !CallbackGuard::Run("Routine condition", state->owner.Get(), [&] { ready = state->until(); })) {
                    // A condition that throws would fail again every frame: the routine ends.
                    ready = false;
                    state->stopped = true;
                    Kill(*state);
                }
                break;
            case RoutineWait::EndOfFrame: ready = endOfFrame && state->waitFrame < frame; break;
            case RoutineWait::None: break;
        }
        // The condition itself may have stopped the routine, hence the second look at stopped.
        if (ready && !state->stopped) Resume(state);
    }
    _inEndOfFrame = false;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto state = handle.State().lock();
    if (!state || state->finished) return;
    state->stopped = true;
    Kill(*state);
}

void RoutineScheduler::StopRoutines(const Component& owner) {
    // Collected first because Kill erases from _routines.
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (auto& state : _routines) {
        if (state->owner.Get() == &owner || (!state->owner && !state->running)) mine.push_back(state);
    }
    for (auto& state : mine) {
        state->stopped = true;
        Kill(*state);
    }
}

}  // namespace engine
