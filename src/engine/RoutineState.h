#pragma once

#include <coroutine>
#include <functional>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Component;
class RoutineScheduler;

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds, Until };

// Scheduler bookkeeping of one started routine (its top coroutine and the innermost child that is
// currently waiting).
struct RoutineState {
    Ref<Component> owner;
    RoutineScheduler* scheduler = nullptr;  // null once the world that ran it is gone
    Routine::Handle top;
    Routine::Handle leaf;
    RoutineWait wait = RoutineWait::None;
    long long waitFrame = 0;      // frame in which the wait began
    double resumeAt = 0;          // game time, for Seconds
    std::function<bool()> until;  // for Until
    bool running = false;
    bool stopped = false;
    bool finished = false;

    ~RoutineState() {
        if (top) top.destroy();
    }
};

}  // namespace engine
