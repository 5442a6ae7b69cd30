/*
 * Advances a small state machine by one step per call, turning each puzzle into injected pointer
 * events. Settle picks the stroke and presses, Drag feeds its points, WaitVerdict watches the
 * controller leave play, and Celebrate taps Next and returns to Settle. Enter restarts the phase
 * clock on which the waits and the timeout are measured. The machine stops in Done, reached from
 * Settle when the install prompt shows or from Fail, and only the first of these marks the run
 * finished.
 */
#include "app/InstantPlayDriver.h"


#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "puzzle/InstantPlayController.h"
#include "puzzle/PuzzleObject.h"
#include "scenes/LevelProbe.h"

namespace app {
namespace {

// A finger reports a move every frame, some 6 to 12 pixels apart at an ordinary drawing speed.
constexpr float STEP_PIXELS = 10;

// Averages two diagonally opposite corners: (10, 20) and (50, 40) give (30, 30).
engine::Vector2 Centre(const engine::Node& node) {
    engine::Vector3 corners[4];
    node.Transform().GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

bool Shown(const engine::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }

}  // namespace

InstantPlayDriver::InstantPlayDriver(engine::World& world, engine::EventSystem& events) : _world(world), _events(events) {
    _phaseStart = world.Now();
}

void InstantPlayDriver::Enter(Phase phase) {
    _phase = phase;
    _phaseStart = _world.Now();
}

void InstantPlayDriver::Fail(const std::string& why) {
    _failure = why;
    engine::Log::Error("Instant play autoplay: " + why);
    Enter(Phase::Done);
}

void InstantPlayDriver::Tap(const engine::Node& node) {
    const engine::Vector2 at = Centre(node);
    _events.InjectPointerDown(at);
    _events.InjectPointerUp(at);
}

void InstantPlayDriver::Step() {
    if (_phase == Phase::Done) return;
    // Looked up again on each step until it exists; the phase clock is already running meanwhile.
    if (!_controller) _controller = _world.FindObjectOfType<InstantPlayController>();
    if (!_controller) return;
    const double elapsed = _world.Now() - _phaseStart;
    // The limit applies to one phase, not to the whole puzzle, because each Enter restarts the
    // clock.
    if (elapsed > PUZZLE_TIMEOUT_SECONDS) return Fail("no progress on puzzle " + std::to_string(_solved + 1));

    switch (_phase) {
        case Phase::Settle: {
            if (elapsed < SETTLE_SECONDS) return;
            if (Shown(_controller->InstallPrompt.Get())) {
                _finished = true;
                engine::Log::Info("Instant play autoplay: end card after " + std::to_string(_solved) + " puzzles");
                return Enter(Phase::Done);
            }
            PuzzleObject* puzzle = _controller->Puzzle();
            if (puzzle == nullptr || !_controller->IsPlaying()) {
                // Nothing to draw on: move on as a player would.
                if (_controller->BtnNext && Shown(&_controller->BtnNext->GetNode())) {
                    // Re-entering Settle restarts its wait, so the tap is not repeated on the next
                    // frame. Without a visible button the clock runs on instead, and the timeout
                    // ends the run.
                    Tap(_controller->BtnNext->GetNode());
                    return Enter(Phase::Settle);
                }
                return;
            }
            _stroke = LevelProbe::Densify(puzzle->ListHintPoints(), STEP_PIXELS);
            if (_stroke.empty()) return Fail("puzzle " + std::to_string(_solved + 1) + " has no hint path");
            _strokeIndex = 0;
            _events.InjectPointerDown(_stroke.front());
            return Enter(Phase::Drag);
        }
        case Phase::Drag:
            // One move a frame: the stroke is drawn at a finger's pace and can be watched.
            if (++_strokeIndex < _stroke.size()) {
                // The index is raised first because point 0 was already sent as the press. A
                // stroke of 4 points takes three steps of moves, to points 1, 2 and 3, and is
                // released at point 3 on the fourth step.
                _events.InjectPointerMove(_stroke[_strokeIndex]);
                return;
            }
            _events.InjectPointerUp(_stroke.back());
            return Enter(Phase::WaitVerdict);
        case Phase::WaitVerdict:
            // The verdict is read indirectly: leaving play counts as solved, and still playing
            // after one second counts as a rejected stroke.
            if (_controller->IsPlaying()) {
                if (elapsed > 1.0) Fail("the hint path of puzzle " + std::to_string(_solved + 1) + " was not accepted");
                return;
            }
            _solved += 1;
            return Enter(Phase::Celebrate);
        case Phase::Celebrate:
            if (elapsed < CELEBRATE_SECONDS) return;
            // This holds for the last puzzle too, as the end card is recognised only in Settle,
            // after this tap.
            if (!_controller->BtnNext || !Shown(&_controller->BtnNext->GetNode())) return Fail("no Next button after a win");
            Tap(_controller->BtnNext->GetNode());
            return Enter(Phase::Settle);
        case Phase::Done:
            return;
    }
}

}  // namespace app
