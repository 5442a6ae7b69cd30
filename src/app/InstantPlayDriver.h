#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class EventSystem;
class Node;
class World;
}  // namespace engine
class InstantPlayController;

namespace app {

// Plays the short playable build as a player would, to its end card: on every puzzle it waits
// for the set-up (and the free hint on tutorial levels), drags the puzzle's own hint path
// through the event system, lets the win effect run and taps Next. One Step per frame, before
// the frame's input. It only touches the game through the pointer.
class InstantPlayDriver {
public:
    static constexpr double SETTLE_SECONDS = 0.8;
    static constexpr double CELEBRATE_SECONDS = 1.5;
    static constexpr double PUZZLE_TIMEOUT_SECONDS = 20;

    InstantPlayDriver(engine::World& world, engine::EventSystem& events);

    void Step();
    bool Done() const { return _phase == Phase::Done; }
    // Reached the end card with every puzzle solved.
    bool Finished() const { return _finished; }
    int Solved() const { return _solved; }
    const std::string& Failure() const { return _failure; }

private:
    enum class Phase { Settle, Drag, WaitVerdict, Celebrate, Done };

    void Enter(Phase phase);
    void Fail(const std::string& why);
    void Tap(const engine::Node& node);

    engine::World& _world;
    engine::EventSystem& _events;
    engine::Ref<InstantPlayController> _controller;
    Phase _phase = Phase::Settle;
    double _phaseStart = 0;
    std::vector<engine::Vector2> _stroke;
    std::size_t _strokeIndex = 0;
    int _solved = 0;
    bool _finished = false;
    std::string _failure;
};

}  // namespace app
