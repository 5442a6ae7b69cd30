#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineState.h"

namespace engine {

class Component;
class World;

// The routines of one world: started by components, resumed from the world's frame when what
// they wait for has come (a frame, game time, a condition, the end of the frame), ended with
// their owner.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : _world(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    // Ends every routine of `owner` (and any whose owner is already gone).
    void StopRoutines(const Component& owner);
    // Called by the awaiters: the innermost running routine `leaf` waits.
    void Suspend(Routine::Handle leaf, RoutineWait wait, double seconds = 0, std::function<bool()> until = {});
    // Resumes what is due: the frame's waits, or with `endOfFrame` those waiting for its end.
    void RunDue(bool endOfFrame);
    void Clear();

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Kill(RoutineState& state);

    World& _world;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    bool _inEndOfFrame = false;
};

}  // namespace engine
